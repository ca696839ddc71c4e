// Whole games at a table of four machines joined by an in-memory carrier that passes every
// message through the codec: every machine plays the same games, and what a machine sends out of
// turn or for another's seat is refused while the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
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
            if (std::holds_alternative<Snapshot>(message)) {
                ++hub_.snapshots[to];
            }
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
        void Dismiss(MachineId machine, const std::string& reason) override {
            hub_.dismissed.emplace_back(machine, reason);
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
    std::vector<std::pair<MachineId, std::string>> dismissed;  // by the host, with the reason
    std::map<MachineId, int> snapshots;                        // sent by the host, by machine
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
    /// when the table stalls. Every step is kStepMs on the host's clock; a stopped machine
    /// neither moves nor hears anything, and what it sent is lost; a withholding one sends no
    /// reveal; a slow one moves on every fourth step, so that the others are often ahead of it.
    bool Run(std::int64_t maxSteps) {
        // The host may wait out a silent machine's deadline before anything moves again.
        constexpr std::int64_t kStillSteps = kRevealDeadlineMs / kStepMs + 10;
        std::int64_t still = 0;
        for (std::int64_t step = 0; step < maxSteps; ++step) {
            now += kStepMs;
            for (MachineId machine = 0; machine < static_cast<MachineId>(sims.size()); ++machine) {
                sims[machine]->session().Tick(now);
            }
            bool allFinished = true;
            bool anyMoved = false;
            for (MachineId machine = 0; machine < static_cast<MachineId>(sims.size()); ++machine) {
                if (stopped.contains(machine)) {
                    continue;
                }
                if (slow.contains(machine) && step % 4 != 0) {
                    allFinished = false;
                    continue;
                }
                const NetSimulation::Step result = sims[machine]->Advance();
                allFinished = allFinished && result == NetSimulation::Step::Finished;
                anyMoved = anyMoved || result == NetSimulation::Step::Advanced;
            }
            while (!hub.queue.empty()) {
                const Hub::Letter letter = hub.queue.front();
                hub.queue.pop_front();
                if (stopped.contains(letter.to) || stopped.contains(letter.from) ||
                    (withholding.contains(letter.from) &&
                     letter.text.find("\"reveal\"") != std::string::npos)) {
                    continue;
                }
                std::optional<Message> message = DecodeMessage(letter.text);
                EXPECT_TRUE(message.has_value()) << letter.text;
                if (message && lying.contains(letter.from) &&
                    std::holds_alternative<StateHash>(*message)) {
                    std::get<StateHash>(*message).digest = Digest{};
                }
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
            still = anyMoved ? 0 : still + 1;
            if (still > kStillSteps) {
                return false;
            }
        }
        return false;
    }

    static constexpr std::uint32_t kStepMs = 10;
    Hub hub;
    std::vector<std::unique_ptr<Hub::Port>> ports;
    std::vector<std::unique_ptr<NetSimulation>> sims;
    std::uint32_t now = 0;
    std::set<MachineId> stopped;
    std::set<MachineId> withholding;
    std::set<MachineId> slow;   // machines that move on only every fourth step
    std::set<MachineId> lying;  // machines whose every digest is false
};

/// The refusals the host has queued for `machine`.
std::vector<std::string> RefusalsTo(const Hub& hub, MachineId machine) {
    std::vector<std::string> told;
    for (const Hub::Letter& letter : hub.queue) {
        const std::optional<Message> message = DecodeMessage(letter.text);
        if (letter.to == machine && message && std::holds_alternative<Refused>(*message)) {
            told.push_back(std::get<Refused>(*message).reason);
        }
    }
    return told;
}

/// Three games at a table of four machines of mixed skills.
SimulationOptions ThreeMixedGames() {
    SimulationOptions options;
    options.games = 3;
    options.skills = {Skill::Easy, Skill::Classic, Skill::Strong, Skill::Classic};
    return options;
}

/// `machine` stops part way through the first game and the host takes it as gone.
void StopPartWay(Machines& machines, MachineId machine) {
    ASSERT_FALSE(machines.Run(301));
    machines.stopped.insert(machine);
    machines.sims[kHost]->session().MachineGone(machine);
}

/// `sim` has played the same games as the host.
void ExpectSameGames(const NetSimulation& sim, const NetSimulation& host) {
    EXPECT_EQ(sim.summary().wins, host.summary().wins);
    EXPECT_EQ(sim.summary().rolls, host.summary().rolls);
    EXPECT_EQ(sim.summary().captures, host.summary().captures);
}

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
    EXPECT_EQ(RefusalsTo(machines.hub, 1).size(), hostile.size());
    ASSERT_TRUE(machines.Run(1'000'000));
    EXPECT_EQ(machines.sims[1]->summary().wins, machines.sims[0]->summary().wins);
    EXPECT_EQ(machines.sims[1]->session().tally().refusalsHeard,
              static_cast<std::int64_t>(hostile.size()));
}

// The host's options in the middle of the computers' turns: every machine takes them at the same
// roll, so the seats' new names, colours and skills play on in step everywhere.
TEST(NetSimulationTest, TheHostsOptionsAreTakenAtTheSameRollEverywhere) {
    Machines machines(ThreeMixedGames());
    Session& host = machines.sims[kHost]->session();
    ASSERT_FALSE(machines.Run(301));
    const std::optional<SavedGame> before = machines.sims[kHost]->CaptureGame();
    ASSERT_TRUE(before.has_value());
    OptionsInput options;
    options.options.settings.playerName = {"Wren", "Seat1", "Seat2", "Seat3"};
    options.options.settings.skill = {2, 2, 2, 2};
    options.options.colours = {5, 4, 3, 2};
    EXPECT_FALSE(host.Give(kNoSeat, options).has_value());
    ASSERT_FALSE(machines.Run(200));
    for (const auto& sim : machines.sims) {
        const std::optional<SavedGame> game = sim->CaptureGame();
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->seats[0].name, "Wren");
        EXPECT_EQ(game->seats[1].skill, 2);
        EXPECT_EQ(game->seats[0].colour, 5);
        EXPECT_EQ(game->seats[0].isHuman, 0);  // who plays a seat is the table's
    }
    EXPECT_NE(before->seats[0].name, "Wren");
    ASSERT_TRUE(machines.Run(10'000'000));
    for (const auto& sim : machines.sims) {
        ExpectSameGames(*sim, *machines.sims[kHost]);
        EXPECT_EQ(sim->session().tally().mismatches, 0);
    }
}

enum class Leaving {
    Dropped,    // its connection is lost: the host is told at once
    Silent,     // it stops answering: the host finds it out from its clock
    Withholds,  // it plays on but keeps its reveals back
};

struct LeavingCase {
    const char* what;
    Leaving how;
    std::int64_t afterSteps;  // steps played by all four first
};

class MachineLeavesTest : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(MachineLeavesTest, TheOthersPlayTheSameGamesWithoutIt) {
    const LeavingCase& leaving = GetParam();
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    constexpr MachineId kLeaving = 3;
    std::vector<std::pair<MachineId, std::uint32_t>> gone;
    machines.sims[kHost]->session().onGone = [&](MachineId machine) {
        gone.emplace_back(machine, machines.now);
        // One that kept its reveal back knows a face the others never used: it is out of step,
        // and out of the table here.
        machines.stopped.insert(machine);
    };
    ASSERT_FALSE(machines.Run(leaving.afterSteps));
    const std::uint32_t left = machines.now;
    switch (leaving.how) {
        case Leaving::Dropped:
            machines.stopped.insert(kLeaving);
            machines.sims[kHost]->session().MachineGone(kLeaving);
            break;
        case Leaving::Silent:
            machines.stopped.insert(kLeaving);
            break;
        case Leaving::Withholds:
            machines.withholding.insert(kLeaving);
            break;
    }
    ASSERT_TRUE(machines.Run(10'000'000));

    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].first, kLeaving);
    if (leaving.how == Leaving::Dropped) {
        EXPECT_EQ(gone[0].second, left);
    } else {
        // Taken as gone once a round has waited for it for the deadline, and not before.
        EXPECT_GE(gone[0].second, left + kRevealDeadlineMs - 2 * Machines::kStepMs);
        EXPECT_LE(gone[0].second, left + kRevealDeadlineMs + 2 * Machines::kStepMs);
    }
    const SimulationSummary& host = machines.sims[kHost]->summary();
    EXPECT_EQ(host.wins[0] + host.wins[1] + host.wins[2] + host.wins[3], options.games);
    for (MachineId machine = 0; machine < kLeaving; ++machine) {
        const NetSimulation& sim = *machines.sims[machine];
        EXPECT_EQ(sim.summary().wins, host.wins) << machine;
        EXPECT_EQ(sim.summary().rolls, host.rolls) << machine;
        EXPECT_EQ(sim.summary().captures, host.captures) << machine;
        EXPECT_EQ(machines.sims[machine]->session().Gone(), std::vector<MachineId>{kLeaving});
    }
    EXPECT_EQ(machines.sims[1]->session().tally().mismatches, 0);
    EXPECT_EQ(machines.sims[2]->session().tally().mismatches, 0);
    // The one that withheld its reveal played on with a face nobody else used: the host may have
    // heard its digest differ before it went.
    EXPECT_LE(machines.sims[kHost]->session().tally().mismatches,
              leaving.how == Leaving::Withholds ? 1 : 0);
    // One that kept a round waiting is told so plainly and let go, never left to play on alone.
    using Dismissals = std::vector<std::pair<MachineId, std::string>>;
    const Dismissals expected =
        leaving.how == Leaving::Dropped
            ? Dismissals{}
            : Dismissals{{kLeaving, std::string(RefusalText(NetRefusal::KeptWaiting))}};
    EXPECT_EQ(machines.hub.dismissed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, MachineLeavesTest,
    ::testing::Values(LeavingCase{"dropped before the first roll", Leaving::Dropped, 1},
                      // Each phase of a round, as the steps fall.
                      LeavingCase{"dropped in the games", Leaving::Dropped, 301},
                      LeavingCase{"dropped a step later", Leaving::Dropped, 302},
                      LeavingCase{"dropped two steps later", Leaving::Dropped, 303},
                      LeavingCase{"silent in the games", Leaving::Silent, 302},
                      LeavingCase{"withholding its reveals", Leaving::Withholds, 150}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(NetSimulationTest, ARoundThatWaitsForAMachineBeginsAgainWithoutIt) {
    SimulationOptions options;
    options.games = 1;
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    machines.stopped.insert(3);  // it never commits for the first roll
    for (int step = 0; step < 20 && host.WaitingFor() != std::vector<MachineId>{3}; ++step) {
        machines.Run(1);
    }
    ASSERT_EQ(host.WaitingFor(), std::vector<MachineId>{3});

    // The deadline counts from the first tick that sees the round waiting.
    host.Tick(50'000);
    host.Tick(50'000 + kRevealDeadlineMs - 1);
    EXPECT_TRUE(host.Gone().empty());
    ASSERT_TRUE(machines.hub.queue.empty());
    host.Tick(50'000 + kRevealDeadlineMs);
    EXPECT_EQ(host.Gone(), std::vector<MachineId>{3});

    // Every guest hears of it before the host's fresh commitment for the same roll; having kept
    // the round waiting, it has no grace: the computer takes its seat.
    std::vector<std::string> toFirst;
    for (const Hub::Letter& letter : machines.hub.queue) {
        if (letter.to == 1) {
            toFirst.push_back(letter.text);
        }
    }
    ASSERT_EQ(toFirst.size(), 3u);
    const std::optional<Message> presence = DecodeMessage(toFirst[0]);
    const std::optional<Message> commit = DecodeMessage(toFirst[1]);
    const std::optional<Message> handOver = DecodeMessage(toFirst[2]);
    ASSERT_TRUE(presence && std::holds_alternative<Presence>(*presence));
    ASSERT_TRUE(commit && std::holds_alternative<Commit>(*commit));
    ASSERT_TRUE(handOver && std::holds_alternative<Ordered>(*handOver));
    EXPECT_TRUE(std::holds_alternative<HandOverInput>(std::get<Ordered>(*handOver).input));
    EXPECT_EQ(EncodeMessage(*presence), EncodeMessage(Presence{3, true, 1, 1, 0}));
    EXPECT_EQ(std::get<Commit>(*commit).roll, 1u);
    EXPECT_EQ(std::get<Commit>(*commit).round, 1u);

    // Die messages of the round played before are refused as such; one from a round yet to
    // come is no round's.
    const Commit earlier{1, 1, Sha256Of("round 0"), 0};
    const Commit later{1, 1, Sha256Of("round 2"), 2};
    const Reveal revealEarlier{1, 1, Sha256Of("round 0"), 0};
    host.Receive(1, earlier);
    host.Receive(1, revealEarlier);
    host.Receive(1, later);
    EXPECT_EQ(RefusalsTo(machines.hub, 1),
              (std::vector<std::string>{std::string(RefusalText(NetRefusal::StaleRound)),
                                        std::string(RefusalText(NetRefusal::StaleRound)),
                                        std::string(RefusalText(NetRefusal::NotInRound))}));

    ASSERT_TRUE(machines.Run(1'000'000));
    EXPECT_EQ(machines.sims[1]->summary().wins, machines.sims[kHost]->summary().wins);
}

TEST(NetSimulationTest, AMachineDroppedAfterItsCommitmentHasTheRoundBeginAgain) {
    SimulationOptions options;
    options.games = 1;
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    machines.stopped.insert(2);  // the round stays open: machine 2 never commits
    for (int step = 0; step < 20 && host.WaitingFor() != std::vector<MachineId>{2}; ++step) {
        machines.Run(1);
    }
    ASSERT_EQ(host.WaitingFor(), std::vector<MachineId>{2});
    // Machine 3 has committed and is waited for no more, but its secret is: it goes.
    machines.stopped.insert(3);
    host.MachineGone(3);
    ASSERT_FALSE(machines.hub.queue.empty());
    const std::optional<Message> presence = DecodeMessage(machines.hub.queue.front().text);
    ASSERT_TRUE(presence.has_value());
    EXPECT_EQ(EncodeMessage(*presence), EncodeMessage(Presence{3, true, 1, 1, kGraceMs}));
    EXPECT_EQ(host.WaitingFor(), (std::vector<MachineId>{1, 2}));
}

TEST(NetSimulationTest, AMachineThatComesBackGetsTheGameAndPlaysItsPartAgain) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    ASSERT_NO_FATAL_FAILURE(StopPartWay(machines, 3));
    ASSERT_FALSE(machines.Run(200));
    const std::int64_t rollsWithout = host.tally().rolls;

    // It comes back afresh: its number and the table are all it knows.
    machines.sims[3] = std::make_unique<NetSimulation>(options, 3, FourMachines(options.skills),
                                                       *machines.ports[3], true);
    machines.stopped.erase(3);
    host.MachineBack(3);
    EXPECT_EQ(host.Gone(), std::vector<MachineId>{3});  // until the host's next turn boundary
    ASSERT_TRUE(machines.Run(10'000'000));

    // Told how the games had gone, it ends them with the others and the same summary.
    EXPECT_TRUE(host.Gone().empty());
    for (MachineId machine = 1; machine < 4; ++machine) {
        SCOPED_TRACE(machine);
        EXPECT_TRUE(machines.sims[machine]->session().Gone().empty());
        ExpectSameGames(*machines.sims[machine], *machines.sims[kHost]);
    }
    // It played in the die rounds of every roll after its return, and its digests matched.
    const Session& back = machines.sims[3]->session();
    EXPECT_GT(back.tally().turns, 0);
    EXPECT_GE(back.tally().rolls, host.tally().rolls - rollsWithout - 1);
    EXPECT_EQ(host.tally().mismatches, 0);
    EXPECT_EQ(back.tally().mismatches, 0);
}

/// What every machine was told of its seats changing hands, and how many rolls it had made then.
struct HandOverLog {
    struct Entry {
        int seat;
        bool toComputer;
        std::int64_t rolls;
        std::int32_t skill;  // the seat's skill in the game just after
    };
    void Listen(Machines& machines, MachineId machine) {
        NetSimulation& sim = *machines.sims[machine];
        sim.session().onHandedOver = [this, &sim, machine](int seat, bool toComputer) {
            entries[machine].push_back(
                {seat, toComputer, sim.summary().rolls, sim.state().settings.skill[seat]});
        };
    }
    std::map<MachineId, std::vector<Entry>> entries;
};

TEST(NetSimulationTest, AGoneMachinesSeatsGoToTheComputerAtItsGracesEndAndComeBackWithIt) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    constexpr std::uint32_t kGrace = 2000;
    constexpr MachineId kAway = 2;
    host.SetGrace(kGrace);
    HandOverLog log;
    for (MachineId machine = 0; machine < 4; ++machine) {
        log.Listen(machines, machine);
    }
    std::vector<std::pair<bool, std::uint32_t>> ordered;
    host.onMachineHandedOver = [&](MachineId machine, bool toComputer) {
        EXPECT_EQ(machine, kAway);
        ordered.emplace_back(toComputer, machines.now);
    };
    ASSERT_NO_FATAL_FAILURE(StopPartWay(machines, kAway));
    const std::uint32_t left = machines.now;
    ASSERT_FALSE(machines.Run(1));  // the guests hear of it

    // The host and every guest count the grace down alike, in whole seconds rounded up (a guest
    // from the tick that heard of it, a step later).
    struct Countdown {
        std::uint32_t after;
        std::optional<std::uint32_t> secondsLeft;
    };
    const Countdown countdown[] = {
        {10, 2}, {990, 2}, {1020, 1}, {1990, 1}, {kGrace + Machines::kStepMs, std::nullopt}};
    for (const Countdown& c : countdown) {
        for (const MachineId machine : {MachineId{0}, MachineId{1}, MachineId{3}}) {
            const std::optional<GraceWait> wait =
                machines.sims[machine]->session().GraceWaiting(left + c.after);
            EXPECT_EQ(wait ? std::optional(wait->secondsLeft) : std::nullopt, c.secondsLeft)
                << machine << " after " << c.after;
            if (wait) {
                EXPECT_EQ(wait->name, "Seat2");
            }
        }
    }

    // Ordered at the grace's end to the tick, and taken by every machine at the same roll.
    while (ordered.empty() && machines.now < left + 2 * kGrace) {
        ASSERT_FALSE(machines.Run(1));
    }
    ASSERT_EQ(ordered.size(), 1u);
    EXPECT_EQ(ordered[0].second, left + kGrace);
    EXPECT_TRUE(host.HandedOver(kAway));
    ASSERT_FALSE(machines.Run(100));
    for (const MachineId machine : {MachineId{0}, MachineId{1}, MachineId{3}}) {
        ASSERT_EQ(log.entries[machine].size(), 1u) << machine;
        const HandOverLog::Entry& entry = log.entries[machine][0];
        EXPECT_EQ(entry.seat, kAway);
        EXPECT_TRUE(entry.toComputer);
        EXPECT_EQ(entry.rolls, log.entries[kHost][0].rolls) << machine;
        EXPECT_EQ(entry.skill, static_cast<std::int32_t>(Skill::Classic));
        EXPECT_FALSE(machines.sims[machine]->session().GraceWaiting(machines.now));
    }

    // It comes back afresh: the game it is sent has the computer's seat, handed back after.
    machines.sims[kAway] = std::make_unique<NetSimulation>(
        options, kAway, FourMachines(options.skills), *machines.ports[kAway], true);
    log.Listen(machines, kAway);
    std::optional<SavedGame> sent;
    Session& back = machines.sims[kAway]->session();
    back.onSnapshot = [&sent, resume = back.onSnapshot](const SavedGame& game) {
        sent = game;
        resume(game);
    };
    machines.stopped.erase(kAway);
    host.MachineBack(kAway);
    EXPECT_FALSE(host.GraceWaiting(machines.now));
    ASSERT_TRUE(machines.Run(10'000'000));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->seats[kAway].skill, static_cast<std::int32_t>(Skill::Classic));
    EXPECT_EQ(sent->seats[kAway].isHuman, 0);

    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_FALSE(ordered[1].first);
    EXPECT_FALSE(host.HandedOver(kAway));
    const std::int64_t handedBackAt = log.entries[kHost].back().rolls;
    for (MachineId machine = 0; machine < 4; ++machine) {
        ASSERT_FALSE(log.entries[machine].empty()) << machine;
        const HandOverLog::Entry& entry = log.entries[machine].back();
        EXPECT_FALSE(entry.toComputer) << machine;
        EXPECT_EQ(entry.rolls, handedBackAt) << machine;
        EXPECT_EQ(entry.skill, static_cast<std::int32_t>(Skill::Strong)) << machine;
        EXPECT_EQ(machines.sims[machine]->summary().wins, machines.sims[kHost]->summary().wins);
        EXPECT_EQ(machines.sims[machine]->summary().rolls, machines.sims[kHost]->summary().rolls);
        EXPECT_EQ(machines.sims[machine]->session().tally().mismatches, 0) << machine;
    }
}

TEST(NetSimulationTest, AMachineThatJoinsToWatchGamesUnderWayFollowsThemToTheEnd) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    // A machine gone meanwhile changes the die round the watching one must follow from.
    ASSERT_NO_FATAL_FAILURE(StopPartWay(machines, 3));
    ASSERT_FALSE(machines.Run(50));

    constexpr MachineId kWatching = 4;
    machines.hub.machines = 5;
    machines.ports.push_back(std::make_unique<Hub::Port>(machines.hub, kWatching));
    machines.sims.push_back(std::make_unique<NetSimulation>(
        options, kWatching, FourMachines(options.skills), *machines.ports.back(), true));
    host.TakeIn(kWatching);
    ASSERT_TRUE(machines.Run(10'000'000));

    NetSimulation& watching = *machines.sims[kWatching];
    ExpectSameGames(watching, *machines.sims[kHost]);
    EXPECT_GT(watching.session().tally().turns, 0);
    EXPECT_EQ(host.tally().mismatches, 0);
    EXPECT_EQ(host.Gone(), std::vector<MachineId>{3});
}

// Two machines taken in at the same turn boundary (two that watch, or two back for their seats):
// the host tells every machine of both at once, and a machine that has begun the next roll
// already begins it again once, not once for each, so that every machine takes the same face.
struct TakenInCase {
    const char* what;
    bool back;  // two machines back for their seats, else two that come to watch
};

void PrintTo(const TakenInCase& c, std::ostream* out) {
    *out << c.what;
}

class TwoTakenInTest : public ::testing::TestWithParam<TakenInCase> {};

TEST_P(TwoTakenInTest, NoRollUnderWayIsBegunAgainWithAFreshSecret) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    std::vector<MachineId> coming;
    if (GetParam().back) {
        ASSERT_NO_FATAL_FAILURE(StopPartWay(machines, 3));
        machines.stopped.insert(2);
        host.MachineGone(2);
        ASSERT_FALSE(machines.Run(200));
        for (const MachineId machine : {2, 3}) {
            machines.sims[machine] = std::make_unique<NetSimulation>(
                options, machine, FourMachines(options.skills), *machines.ports[machine], true);
            machines.stopped.erase(machine);
            host.MachineBack(machine);
            coming.push_back(machine);
        }
    } else {
        ASSERT_FALSE(machines.Run(300));
        machines.hub.machines = 6;
        for (const MachineId machine : {4, 5}) {
            machines.ports.push_back(std::make_unique<Hub::Port>(machines.hub, machine));
            machines.sims.push_back(std::make_unique<NetSimulation>(
                options, machine, FourMachines(options.skills), *machines.ports.back(), true));
            host.TakeIn(machine);
            coming.push_back(machine);
        }
    }
    // A slow host: the others have begun the next roll when it reaches its turn boundary.
    machines.slow.insert(kHost);
    ASSERT_TRUE(machines.Run(10'000'000));
    EXPECT_TRUE(machines.hub.dismissed.empty());
    EXPECT_TRUE(host.Gone().empty());
    EXPECT_EQ(host.tally().mismatches, 0);
    for (MachineId machine = 1; machine < static_cast<MachineId>(machines.sims.size()); ++machine) {
        SCOPED_TRACE(machine);
        ExpectSameGames(*machines.sims[machine], *machines.sims[kHost]);
        EXPECT_EQ(machines.sims[machine]->session().tally().mismatches, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(NetSimulationTest, TwoTakenInTest,
                         ::testing::Values(TakenInCase{"two come to watch", false},
                                           TakenInCase{"two come back", true}),
                         [](const auto& info) { return info.param.back ? "Back" : "Watching"; });

// A machine that sends false digests is sent the game a bounded number of times and let go:
// one that watches for being out of step, one that plays perhaps first for a die round the game
// sent to it made it miss. Its differing digests are its own, not the table's, and the others
// play on in step.
struct LyingCase {
    const char* what;
    bool watching;
};

void PrintTo(const LyingCase& c, std::ostream* out) {
    *out << c.what;
}

class LyingMachineTest : public ::testing::TestWithParam<LyingCase> {};

TEST_P(LyingMachineTest, IsLetGoAndTheTableStaysInStep) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    MachineId liar = 3;
    if (GetParam().watching) {
        liar = 4;
        machines.hub.machines = 5;
        machines.ports.push_back(std::make_unique<Hub::Port>(machines.hub, liar));
        machines.sims.push_back(std::make_unique<NetSimulation>(
            options, liar, FourMachines(options.skills), *machines.ports.back(), true));
        host.TakeIn(liar);
    }
    machines.lying.insert(liar);
    for (int chunk = 0; chunk < 100'000 && machines.hub.dismissed.empty(); ++chunk) {
        ASSERT_FALSE(machines.Run(10));
    }
    machines.stopped.insert(liar);  // its connection is closed
    ASSERT_TRUE(machines.Run(10'000'000));
    ASSERT_EQ(machines.hub.dismissed.size(), 1U);
    EXPECT_EQ(machines.hub.dismissed[0].first, liar);
    if (GetParam().watching) {
        EXPECT_EQ(machines.hub.dismissed[0].second, RefusalText(NetRefusal::OutOfStep));
    }
    EXPECT_EQ(host.tally().mismatches, 0);
    EXPECT_GT(host.tally().mismatchesLetGo, 0);
    // The game sent as it was taken in, then one for each strike but the last.
    EXPECT_LE(machines.hub.snapshots[liar], GetParam().watching ? 4 : 3);
    for (MachineId machine = 1; machine < 4; ++machine) {
        if (machine == liar) {
            continue;
        }
        SCOPED_TRACE(machine);
        ExpectSameGames(*machines.sims[machine], *machines.sims[kHost]);
        EXPECT_EQ(machines.sims[machine]->session().tally().mismatches, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(NetSimulationTest, LyingMachineTest,
                         ::testing::Values(LyingCase{"one that watches", true},
                                           LyingCase{"one that plays", false}),
                         [](const auto& info) {
                             return info.param.watching ? "Watching" : "Playing";
                         });

// Digests of far turns fill no store: a machine's real difference on the next turn, said early,
// is still seen when the host gets there.
TEST(NetSimulationTest, DigestsOfFarTurnsHideNoDifference) {
    const SimulationOptions options = ThreeMixedGames();
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    ASSERT_FALSE(machines.Run(300));
    const auto turn = static_cast<std::uint64_t>(host.tally().turns);
    for (std::uint64_t far = 100; far < 1100; ++far) {
        host.Receive(3, StateHash{turn + far, Digest{}});
    }
    host.Receive(2, StateHash{turn + 1, Digest{}});
    ASSERT_TRUE(machines.Run(10'000'000));
    EXPECT_EQ(host.tally().mismatches, 1);  // machine 2's, set right by the game sent to it
    EXPECT_EQ(machines.hub.snapshots[2], 1);
    EXPECT_TRUE(machines.hub.dismissed.empty());
    for (MachineId machine = 1; machine < 4; ++machine) {
        ExpectSameGames(*machines.sims[machine], *machines.sims[kHost]);
    }
}

// A machine that keeps its reveal back, seeing the face first, gains nothing by it: the computer
// plays its seats at once on every machine, and coming straight back with its token it only
// watches the rest of the game, taking no part in the die rounds; from the next game it plays
// its seats again.
TEST(NetSimulationTest, WithholdingARevealGainsNothing) {
    SimulationOptions options = ThreeMixedGames();
    options.skills = {Skill::Classic, Skill::Classic, Skill::Classic, Skill::Strong};
    Machines machines(options);
    Session& host = machines.sims[kHost]->session();
    ASSERT_FALSE(machines.Run(200));
    const std::int64_t gamesBefore = host.tally().turns;
    machines.withholding.insert(3);
    for (int chunk = 0; chunk < 100'000 && machines.hub.dismissed.empty(); ++chunk) {
        ASSERT_FALSE(machines.Run(10));
    }
    ASSERT_EQ(machines.hub.dismissed.size(), 1U);
    EXPECT_EQ(machines.hub.dismissed[0].second, RefusalText(NetRefusal::KeptWaiting));
    machines.stopped.insert(3);
    EXPECT_TRUE(host.HandedOver(3));  // at once, with no grace
    EXPECT_TRUE(host.GraceWaiting(machines.now) == std::nullopt);

    // Straight back with its token.
    machines.withholding.erase(3);
    machines.sims[3] = std::make_unique<NetSimulation>(options, 3, FourMachines(options.skills),
                                                       *machines.ports[3], true);
    machines.stopped.erase(3);
    host.MachineBack(3);
    const std::int64_t hostRolls = host.tally().rolls;
    ASSERT_FALSE(machines.Run(100));
    EXPECT_TRUE(host.HandedOver(3));
    EXPECT_EQ(host.Gone(), std::vector<MachineId>{3});
    EXPECT_GT(host.tally().rolls, hostRolls);
    // It follows the die rounds, taking part in none.
    EXPECT_EQ(machines.sims[3]->session().Gone(), std::vector<MachineId>{3});

    ASSERT_TRUE(machines.Run(10'000'000));
    EXPECT_GT(host.tally().turns, gamesBefore);
    EXPECT_FALSE(host.HandedOver(3));  // its seats again from the next game
    EXPECT_TRUE(host.Gone().empty());
    EXPECT_TRUE(machines.sims[3]->session().Gone().empty());
    for (MachineId machine = 1; machine < 4; ++machine) {
        SCOPED_TRACE(machine);
        ExpectSameGames(*machines.sims[machine], *machines.sims[kHost]);
    }
    EXPECT_EQ(host.tally().mismatches, 0);
}

}  // namespace
}  // namespace tarko::net
