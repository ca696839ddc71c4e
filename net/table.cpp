// The lockstep of a table.
#include "net/table.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "rules/skills.h"

namespace tarko::net {

// Keeps the rules of a table that need no connection: who may give which input and when, what
// digest stands for a game, how a game goes on without the host, in what order inputs are taken,
// and how long a departed machine is waited for. Table::Check judges from the seats and the state
// it is handed and changes nothing. InputOrder and Departures do keep state between calls, and
// Departures reads no clock: its callers pass the time in.
std::string_view RefusalText(NetRefusal reason) {
    switch (reason) {
        case NetRefusal::NotYourSeat:
            return "That seat is played by another machine.";
        case NetRefusal::NotYourTurn:
            return "It is not that seat's turn.";
        case NetRefusal::NotNow:
            return "The game is not waiting for that.";
        case NetRefusal::CannotMove:
            return "That marble cannot move.";
        case NetRefusal::HostOnly:
            return "Only the host can start a game or change the options.";
        case NetRefusal::RevealMismatch:
            return "The die secret does not match its commitment.";
        case NetRefusal::NotInRound:
            return "No roll is waiting for that die message.";
        case NetRefusal::TooLarge:
            return "The message is too large.";
        case NetRefusal::NotAMessage:
            return "That is not a message of this game.";
        case NetRefusal::WrongVersion:
            return "The other machine runs another version of Tarko.";
        case NetRefusal::WrongCode:
            return "The join code is not right.";
        case NetRefusal::TableFull:
            return "The table is full.";
        case NetRefusal::TooSlow:
            return "The other machine took too long to answer.";
        case NetRefusal::StaleRound:
            return "That die message belongs to an earlier die round.";
        case NetRefusal::KeptWaiting:
            return "This machine kept a roll of the die waiting too long and was taken as gone; "
                   "the computer plays its seats for the rest of this game.";
        case NetRefusal::OutOfStep:
            return "This computer's game kept differing from the host's and was let go.";
        case NetRefusal::TooManyTries:
            return "Too many wrong join codes came from this computer. Wait a minute and try "
                   "again.";
    }
    return "Refused.";
}

NetRefusal FromGame(Refusal reason) {
    switch (reason) {
        case Refusal::CannotMove:
            return NetRefusal::CannotMove;
        case Refusal::NotCurrentSeat:
            return NetRefusal::NotYourSeat;
        case Refusal::NotNow:
            // Leaves the switch for the return below, which also answers for a value outside the
            // cases.
            break;
    }
    return NetRefusal::NotNow;
}

Table::Table(const Seats& seats) : seats_(seats) {}

// Lists a machine once however many seats it plays, in order of its number and not of its seats:
// seats held by 2, 0 and 2 give 0, 2.
std::vector<MachineId> Table::PlayingMachines() const {
    std::vector<MachineId> machines;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const MachineId machine = seats_.seats[seat].machine;
        if (SeatPlays(seat, seats_.playerCount) && machine != kNoMachine &&
            std::find(machines.begin(), machines.end(), machine) == machines.end()) {
            machines.push_back(machine);
        }
    }
    std::sort(machines.begin(), machines.end());
    return machines;
}

// The first seat found gives the name, whether or not it plays at this player count. A machine
// without a seat 3, say, is called "machine 3".
std::string Table::NameOf(MachineId machine) const {
    for (const SeatInfo& seat : seats_.seats) {
        if (seat.machine == machine) {
            return seat.name;
        }
    }
    return "machine " + std::to_string(machine);
}

// No value means the input is allowed. The kinds that belong to no seat are settled first, without
// looking at `seat`; the tests after them rely on the seat being valid, the sender's own and the
// one to move.
std::optional<NetRefusal> Table::Check(MachineId sender, int seat, const Input& input,
                                       const GameState& state, bool centerQuestionOpen) const {
    if (std::holds_alternative<NewGameInput>(input) ||
        std::holds_alternative<OptionsInput>(input)) {
        return sender == 0 ? std::nullopt : std::optional(NetRefusal::HostOnly);
    }
    if (std::holds_alternative<HandOverInput>(input)) {
        // The host's session orders the hand-overs itself, at a roll no machine has begun.
        return sender == 0 ? NetRefusal::NotNow : NetRefusal::HostOnly;
    }
    if (std::holds_alternative<ResumeInput>(input)) {
        return NetRefusal::NotNow;  // a saved game reaches a table only as a snapshot
    }
    // The range tests must come first, since they guard the index into the seats.
    if (seat < 0 || seat >= kSeatCount || seats_.seats[seat].machine != sender) {
        return NetRefusal::NotYourSeat;
    }
    if (state.gameInProgress == 0 || seat != state.currentSeat) {
        return NetRefusal::NotYourTurn;
    }
    if (const auto* pick = std::get_if<PickInput>(&input)) {
        // Marbles are numbered seat by seat, so the division gives the owner: with 4 to a seat,
        // marble 6 would be seat 1's.
        if (pick->marble / kMarblesPerSeat != seat) {
            return NetRefusal::NotYourSeat;
        }
        return state.awaitingPick != 0 ? std::nullopt : std::optional(NetRefusal::NotNow);
    }
    if (std::holds_alternative<RollInput>(input)) {
        return state.rollDieEnabled != 0 ? std::nullopt : std::optional(NetRefusal::NotNow);
    }
    // Any kind not settled above is treated as an answer to the center question, so a new kind of
    // input needs its own test before this line.
    return centerQuestionOpen ? std::nullopt : std::optional(NetRefusal::NotNow);
}

Digest StateDigest(const SavedGame& game) {
    // The board's size is each machine's own look: the same game at either size is the same.
    SavedGame same = game;
    same.scale = 1;
    // The digest is of the saved text, so machines agree only when SaveGameJson writes the same
    // characters on each.
    return Sha256Of(SaveGameJson(same));
}

SavedGame KeptAfterHostLeft(const SavedGame& game, const Table& table, MachineId self) {
    SavedGame kept = game;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seats the computer already plays are passed over and keep their skill.
        if (table.PlayerOf(seat) != self && kept.seats[seat].isHuman != 0) {
            kept.seats[seat].isHuman = 0;
            kept.seats[seat].skill = static_cast<std::int32_t>(Skill::Classic);
        }
    }
    // A pick awaited from a seat now played by the computer cannot be made here: the turn goes
    // back to its roll, which the computer makes afresh.
    if (kept.awaitingPick != 0 && kept.seats[kept.currentSeat].isHuman == 0) {
        // Done after the loop, because it depends on which seats are still human by then.
        kept.awaitingPick = 0;
    }
    return kept;
}

// Only the very next number passes. With 5 due, 5 is taken, a second 5 or an early 7 is refused
// without moving the count, and 6 is still accepted.
bool InputOrder::Accept(std::uint64_t order) {
    if (order != next_) {
        return false;
    }
    ++next_;
    return true;
}

void Departures::Gone(MachineId machine, std::string name, std::uint32_t now,
                      std::optional<std::uint32_t> graceMs) {
    const std::uint32_t grace = graceMs.value_or(graceMs_);
    // Replaces an earlier entry, so the grace starts over. With a grace of zero the entry is
    // expired from the start, and Expired will not report it.
    away_[machine] = Away{std::move(name), now, grace, grace == 0};
}

// Ends the grace early; since the mark is set here, Expired does not report the machine later. A
// machine that is not away is ignored.
void Departures::Expire(MachineId machine) {
    const auto found = away_.find(machine);
    if (found != away_.end()) {
        found->second.expired = true;
    }
}

std::uint32_t Departures::LeftMs(MachineId machine, std::uint32_t now) const {
    const auto found = away_.find(machine);
    if (found == away_.end() || found->second.expired) {
        return 0;
    }
    // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 4 is 10 ms.
    const std::uint32_t elapsed = now - found->second.since;
    return elapsed < found->second.graceMs ? found->second.graceMs - elapsed : 0;
}

// True only if the machine was away. Its expired mark goes with the entry, so a later departure
// starts clean.
bool Departures::Back(MachineId machine) {
    return away_.erase(machine) > 0;
}

// Reports an absence once, by marking it as it is found. A grace is over at the exact millisecond
// it is reached, as in LeftMs.
std::vector<MachineId> Departures::Expired(std::uint32_t now) {
    std::vector<MachineId> expired;
    for (auto& [machine, away] : away_) {
        if (!away.expired && now - away.since >= away.graceMs) {
            away.expired = true;
            expired.push_back(machine);
        }
    }
    return expired;
}

std::optional<GraceWait> Departures::Waiting(std::uint32_t now) const {
    for (const auto& [machine, away] : away_) {
        if (const std::uint32_t left = LeftMs(machine, now); left > 0) {
            // Rounds up, so a wait still running never shows 0: 1 ms left gives 1 second, 1001 ms
            // gives 2. Only the first machine with time left is named, even when others are away
            // too.
            return GraceWait{away.name, (left + 999) / 1000};
        }
    }
    return std::nullopt;
}

std::optional<std::string> Departures::WaitingText(std::uint32_t now) const {
    if (const std::optional<GraceWait> wait = Waiting(now)) {
        return "Waiting for " + wait->name + "... " + std::to_string(wait->secondsLeft) + " s";
    }
    return std::nullopt;
}

}  // namespace tarko::net
