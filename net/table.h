// The lockstep of a table: who plays each seat, which inputs a machine may send, the order the
// host gives them, the digest the machines compare after every turn, and the seats of a machine
// that has gone.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/input.h"
#include "game/saved_game.h"
#include "net/messages.h"

namespace tarko::net {

/// How long a machine that has gone keeps its seats, and how long a reveal may take.
inline constexpr std::uint32_t kGraceMs = 60000;
inline constexpr std::uint32_t kRevealDeadlineMs = 10000;
inline constexpr std::uint32_t kHandshakeDeadlineMs = 5000;
inline constexpr int kMaxMachines = 8;  // the host included; spectators count

/// Why the table refused what a machine sent; the game goes on unchanged.
enum class NetRefusal {
    NotYourSeat,     // an input for a seat the sender does not play
    NotYourTurn,     // an input for a seat whose turn it is not
    NotNow,          // the game is not waiting for this input
    CannotMove,      // the picked marble has no move with the die shown
    HostOnly,        // New Game and the options belong to the host
    RevealMismatch,  // a reveal that does not match its commitment
    NotInRound,      // a commitment or reveal for no roll under way, or sent twice
    TooLarge,        // a message over the size limit
    NotAMessage,     // bytes that are no message of the table
    WrongVersion,    // a machine of another protocol version
    WrongCode,       // a join code that is not the table's
    TableFull,       // no seat or place is left
    TooSlow,         // the handshake did not finish in time
    StaleRound,      // a commitment or reveal of a die round that has been played again since
    KeptWaiting,     // a machine kept a die round waiting past its deadline and was taken as gone
    TooManyTries,    // too many wrong join codes came from the sender's address lately
    OutOfStep,       // a machine's game kept differing from the host's, though sent the host's
};

/// The plain words for `reason`, as the machine that sent it is told.
std::string_view RefusalText(NetRefusal reason);

/// The game's own refusal in the table's words.
NetRefusal FromGame(Refusal reason);

/// The seats of a table and the machine that plays each (kNoMachine: the computer).
class Table {
public:
    explicit Table(const Seats& seats);

    const Seats& seats() const { return seats_; }
    /// The machine playing `seat`, kNoMachine for the computer.
    MachineId PlayerOf(int seat) const { return seats_.seats[seat].machine; }
    /// The machines that play a seat: those that take part in every die round.
    std::vector<MachineId> PlayingMachines() const;
    /// The name `machine` plays under: its first seat's.
    std::string NameOf(MachineId machine) const;

    /// Why `input` for `seat` from `sender` cannot be ordered with the game as `state` shows it;
    /// nothing when the table lets it through (the game's own rules check it after).
    /// `centerQuestionOpen` tells whether the current seat is being asked for the center hole.
    std::optional<NetRefusal> Check(MachineId sender, int seat, const Input& input,
                                    const GameState& state, bool centerQuestionOpen) const;

private:
    Seats seats_;
};

/// The digest the machines compare after every turn boundary: that of the saved game's text at
/// the small board size (the size is a look of each machine's own).
Digest StateDigest(const SavedGame& game);

/// The game a machine keeps when the host has gone: as it stood, every seat that no person here
/// plays handed to the computer at Classic skill, ready to go on locally.
SavedGame KeptAfterHostLeft(const SavedGame& game, const Table& table, MachineId self);

/// The host's count of the inputs it has ordered, and a follower's check that none was lost.
class InputOrder {
public:
    /// The next order number to give (host) or to expect (follower).
    std::uint64_t next() const { return next_; }
    std::uint64_t Give() { return next_++; }
    /// Whether `order` is the next one; if so it is counted.
    bool Accept(std::uint64_t order);
    /// After a snapshot that holds `order` inputs.
    void Reset(std::uint64_t order) { next_ = order; }

private:
    std::uint64_t next_ = 0;
};

/// A machine in its grace period, as the table shows it: whom it waits for and the whole seconds
/// left, rounded up.
struct GraceWait {
    std::string name;
    std::uint32_t secondsLeft = 0;
};

/// Machines that have gone, each with its grace period running on the clock the caller keeps.
class Departures {
public:
    /// Each machine that goes keeps its seats for `graceMs`.
    explicit Departures(std::uint32_t graceMs = kGraceMs) : graceMs_(graceMs) {}

    std::uint32_t graceMs() const { return graceMs_; }
    void SetGrace(std::uint32_t graceMs) { graceMs_ = graceMs; }

    /// `machine` has gone at `now`; its grace is `graceMs` when given (as the host tells it),
    /// else this one's. A grace of 0 has run out already.
    void Gone(MachineId machine, std::string name, std::uint32_t now,
              std::optional<std::uint32_t> graceMs = std::nullopt);
    /// The machine is back; false when it was not away.
    bool Back(MachineId machine);
    /// The machines whose grace ran out by `now`, each told once; they stay away until Back.
    std::vector<MachineId> Expired(std::uint32_t now);
    /// The grace of `machine` has run out, as the host tells it.
    void Expire(MachineId machine);
    /// The first machine still in its grace period at `now`, or nothing.
    std::optional<GraceWait> Waiting(std::uint32_t now) const;
    /// "Waiting for <name>... <n> s" for the first machine still in its grace period, or nothing.
    std::optional<std::string> WaitingText(std::uint32_t now) const;
    /// What is left of `machine`'s grace at `now`, in milliseconds; 0 once it has run out.
    std::uint32_t LeftMs(MachineId machine, std::uint32_t now) const;
    bool IsAway(MachineId machine) const { return away_.contains(machine); }

private:
    struct Away {
        std::string name;
        std::uint32_t since = 0;
        std::uint32_t graceMs = 0;
        bool expired = false;
    };
    std::uint32_t graceMs_;
    std::map<MachineId, Away> away_;
};

}  // namespace tarko::net
