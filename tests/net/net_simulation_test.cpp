// Whole games at a table of four machines joined by an in-memory carrier that passes every
// message through the codec: every machine plays the same games, and what a machine sends out of
// turn or for another's seat is refused while the game goes on.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/net_simulation.h"

namespace tarko::net {
namespace {

/// Messages in flight, delivered one at a time in the order they were sent.
class Hub {
public:
    class Port final : public Link {
    public:
        Port(Hub& hub, MachineId self) : hub_(hub), self_(self) {}
        void Send(MachineId to, const Message& message) override {
            const std::string text = EncodeMessage(message);
            hub_.bytes += text.size() + 4;
            if (self_ == kHost && to == kEveryone) {
                for (MachineId guest = 1; guest < hub_.machines; ++guest) {
                    hub_.queue.push_back({guest, self_, text});
                }
            } else {
                hub_.queue.push_back({self_ == kHost ? to : kHost, self_, text});
            }
        }
        void SendToOthers(MachineId except, const Message& message) override {
            const std::string text = EncodeMessage(message);
            for (MachineId guest = 1; guest < hub_.machines; ++guest) {
                if (guest != except) {
                    hub_.bytes += text.size() + 4;
                    hub_.queue.push_back({guest, self_, text});
                }
            }
        }

    private:
        Hub& hub_;
        MachineId self_;
    };

    struct Letter {
        MachineId to;
        MachineId from;
        std::string text;
    };

    explicit Hub(int count) : machines(count) {}
    int machines;
    std::deque<Letter> queue;
    std::size_t bytes = 0;
    int echoes = 0;  // commitments and reveals the host passed back to the machine that sent them
};

Table FourMachines(const std::array<Skill, kSeatCount>& skills) {
    Seats seats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seats.seats[seat] = SeatInfo{seat, false, "Seat" + std::to_string(seat),
                                     static_cast<std::int32_t>(skills[seat])};
    }
    return Table(seats);
}

struct Machines {
    explicit Machines(const SimulationOptions& options) : hub(4) {
        for (MachineId machine = 0; machine < 4; ++machine) {
            ports.push_back(std::make_unique<Hub::Port>(hub, machine));
            sims.push_back(std::make_unique<NetSimulation>(
                options, machine, FourMachines(options.skills), *ports.back()));
        }
    }

    /// Runs every machine until all have finished, delivering messages between steps; false
    /// when the table stalls.
    bool Run(std::int64_t maxSteps) {
        for (std::int64_t step = 0; step < maxSteps; ++step) {
            bool allFinished = true;
            bool anyMoved = false;
            for (auto& sim : sims) {
                const NetSimulation::Step result = sim->Advance();
                allFinished = allFinished && result == NetSimulation::Step::Finished;
                anyMoved = anyMoved || result == NetSimulation::Step::Advanced;
            }
            while (!hub.queue.empty()) {
                const Hub::Letter letter = hub.queue.front();
                hub.queue.pop_front();
                const std::optional<Message> message = DecodeMessage(letter.text);
                EXPECT_TRUE(message.has_value()) << letter.text;
                if (message) {
                    if (const auto* commit = std::get_if<Commit>(&*message)) {
                        hub.echoes += commit->machine == letter.to ? 1 : 0;
                    } else if (const auto* reveal = std::get_if<Reveal>(&*message)) {
                        hub.echoes += reveal->machine == letter.to ? 1 : 0;
                    }
                    sims[letter.to]->session().Receive(letter.from, *message);
                }
                anyMoved = true;
            }
            if (allFinished) {
                return true;
            }
            if (!anyMoved) {
                return false;
            }
        }
        return false;
    }

    Hub hub;
    std::vector<std::unique_ptr<Hub::Port>> ports;
    std::vector<std::unique_ptr<NetSimulation>> sims;
};

TEST(NetSimulationTest, FourMachinesPlayTheSameGames) {
    SimulationOptions options;
    options.games = 10;
    options.skills = {Skill::Easy, Skill::Classic, Skill::Strong, Skill::Classic};
    Machines machines(options);
    ASSERT_TRUE(machines.Run(10'000'000));
    const SimulationSummary& host = machines.sims[0]->summary();
    EXPECT_EQ(host.wins[0] + host.wins[1] + host.wins[2] + host.wins[3], 10);
    for (auto& sim : machines.sims) {
        EXPECT_EQ(sim->summary().wins, host.wins);
        EXPECT_EQ(sim->summary().rolls, host.rolls);
        EXPECT_EQ(sim->summary().captures, host.captures);
        EXPECT_EQ(sim->session().tally().rolls, host.rolls);
        EXPECT_EQ(sim->session().tally().mismatches, 0);
        EXPECT_EQ(sim->session().tally().refusalsSent, 0);
    }
    EXPECT_EQ(machines.hub.echoes, 0);
    std::printf("bytes sent per game at a table of four: %zu\n", machines.hub.bytes / 10);
}

TEST(NetSimulationTest, WhatAMachineMayNotSendIsRefusedAndTheGameGoesOn) {
    SimulationOptions options;
    options.games = 2;
    Machines machines(options);
    Session& host = machines.sims[0]->session();
    // Let the first roll begin everywhere.
    for (int step = 0; step < 20 && host.WaitingFor().empty(); ++step) {
        for (auto& sim : machines.sims) {
            sim->Advance();
        }
    }
    ASSERT_FALSE(host.WaitingFor().empty());
    const std::vector<Message> hostile{
        Request{2, RollInput{}},                       // another's seat
        Request{1, PickInput{4}},                      // no pick is due, no person plays
        Request{kNoSeat, NewGameInput{}},              // only the host begins a game
        Commit{1, 2, Sha256Of("not mine")},            // a commitment for another machine
        Commit{99, 1, Sha256Of("far ahead")},          // for no roll under way
        Reveal{1, 1, Sha256Of("before commitments")},  // a reveal out of turn
    };
    for (const Message& message : hostile) {
        host.Receive(1, message);
    }
    EXPECT_EQ(host.tally().refusalsSent, static_cast<std::int64_t>(hostile.size()));
    std::vector<std::string> told;
    for (const Hub::Letter& letter : machines.hub.queue) {
        if (letter.to == 1 && letter.text.find("\"refused\"") != std::string::npos) {
            told.push_back(letter.text);
        }
    }
    EXPECT_EQ(told.size(), hostile.size());
    ASSERT_TRUE(machines.Run(1'000'000));
    EXPECT_EQ(machines.sims[1]->summary().wins, machines.sims[0]->summary().wins);
    EXPECT_EQ(machines.sims[1]->session().tally().refusalsHeard,
              static_cast<std::int64_t>(hostile.size()));
}

}  // namespace
}  // namespace tarko::net
