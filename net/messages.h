// The messages of a table and their codec. Only inputs, die commitments and reveals, state
// hashes and snapshots travel; every machine computes the game itself. A message is a JSON object
// read strictly (its type's members and no others, each of its kind and range) within a size
// limit; a frame on a byte stream is its length in four bytes, most significant first, then the
// message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/input.h"
#include "net/die_round.h"
#include "rules/board.h"

namespace tarko::net {

/// The protocol's version; a machine that speaks another is told so and closed.
inline constexpr int kProtocolVersion = 1;
/// No message is longer than this, in bytes (a snapshot of a game is about one kilobyte).
inline constexpr std::size_t kMaxMessageBytes = 4096;
inline constexpr std::size_t kJoinCodeLength = 6;
inline constexpr int kNoMachine = -1;  // a seat that no machine plays: the computer's
/// The highest machine number the codec takes: the host gives numbers again once they are free.
inline constexpr int kMaxMachineNumber = 255;

/// A joining machine's first message: the table's code, its name and the names of the seats it
/// wants (none for a spectator); `token` is the one it was given before when it comes back.
/// `seatSkills`, when not empty, gives each wanted seat's skill for the computer to play it at.
struct Hello {
    std::int32_t version = kProtocolVersion;
    std::string code;
    std::string machineName;
    std::vector<std::string> seatNames;
    std::string token;
    std::vector<std::int32_t> seatSkills{};
};

/// The host's answer to a taken Hello: the machine's number at this table and its return token;
/// `underway` when the machine comes back to games under way, which reach it as a snapshot.
struct Welcome {
    MachineId machine = 0;
    std::string token;
    bool underway = false;
};

/// How one seat is played: by a machine (its seat name), by the computer at a skill, or open.
struct SeatInfo {
    MachineId machine = kNoMachine;
    bool open = false;
    std::string name;
    std::int32_t skill = 1;
};

/// The table's seats as the host has them now.
struct Seats {
    std::int32_t playerCount = 4;
    std::array<SeatInfo, kSeatCount> seats{};
};

/// A machine asks the host to take `input` for `seat` (kNoSeat for New Game and the options).
struct Request {
    std::int32_t seat = 0;
    Input input;
};

/// The host's order: the `order`th input of the table, from `sender` for `seat`. A hand-over
/// the host orders itself is taken by every machine as it begins roll `roll` (0: at once), which
/// no machine has begun when it is sent.
struct Ordered {
    std::uint64_t order = 0;
    MachineId sender = 0;
    std::int32_t seat = 0;
    Input input;
    std::uint64_t roll = 0;
};

/// A machine's commitment for roll `roll` in die round `round` (the table's count of changes to
/// the machines that play, see Presence); the host passes each one on to everybody.
struct Commit {
    std::uint64_t roll = 0;
    MachineId machine = 0;
    Digest commitment{};
    std::uint32_t round = 0;
};

/// A machine's secret for roll `roll` in die round `round`, once every commitment is in.
struct Reveal {
    std::uint64_t roll = 0;
    MachineId machine = 0;
    Secret secret{};
    std::uint32_t round = 0;
};

/// The digest of the game after turn boundary `turn`.
struct StateHash {
    std::uint64_t turn = 0;
    Digest digest{};
};

/// The game as the host has it at its last turn boundary, in the saved-game format, for a machine
/// out of step or coming back: by then `order` inputs had been ordered, `turn` boundaries passed
/// and `roll` rolls begun.
struct Snapshot {
    std::uint64_t order = 0;
    std::uint64_t turn = 0;
    std::uint64_t roll = 0;
    std::string savedGame;
};

/// Something a machine sent was refused, for `reason` (a RefusalText), and nothing changed.
struct Refused {
    std::string reason;
};

/// A machine has gone (`gone`) or come back; its seats wait for it or the computer plays them.
/// From roll `roll` on, the die rounds are played in round `round` among the machines left.
/// `graceMs`: for a machine gone, how long it still keeps its seats as this is sent (0: the
/// computer plays them already).
struct Presence {
    MachineId machine = 0;
    bool gone = false;
    std::uint64_t roll = 0;
    std::uint32_t round = 0;
    std::uint32_t graceMs = 0;
};

/// How the table's games have gone so far, for a machine coming back: sent before its snapshot.
struct Standing {
    std::uint64_t gamesBegun = 0;
    std::array<std::uint64_t, kSeatCount> wins{};
    std::uint64_t rolls = 0;
    std::uint64_t captures = 0;
    std::uint64_t unfinished = 0;
};

/// The sender closes the connection, for `reason`.
struct Closing {
    std::string reason;
};

using Message = std::variant<Hello, Welcome, Seats, Request, Ordered, Commit, Reveal, StateHash,
                             Snapshot, Refused, Presence, Closing, Standing>;

inline constexpr std::int32_t kNoSeat = -1;

/// The JSON text of `message`, at most kMaxMessageBytes for every message the table sends.
std::string EncodeMessage(const Message& message);

/// The message of `text`, or nothing when it is over the limit, not JSON, not one of the
/// messages, or holds a member that is missing, extra, of the wrong kind or out of range.
std::optional<Message> DecodeMessage(std::string_view text);

/// `payload` framed: its length in four bytes, most significant first, then the payload.
std::string Frame(std::string_view payload);

/// Cuts a byte stream into frames. A frame that announces more than kMaxMessageBytes spoils the
/// stream: nothing more is read from it.
class FrameReader {
public:
    /// Adds bytes as they arrive.
    void Add(std::string_view bytes);
    /// The next whole frame's payload, if one has arrived.
    std::optional<std::string> Next();
    /// Whether a frame over the limit was announced.
    bool spoiled() const { return spoiled_; }
    /// Bytes added and not yet taken as frames.
    std::size_t pending() const { return pending_.size() - start_; }
    /// Bytes moved inside the reader to make room, so far: never more than the bytes added, so
    /// that reading costs time linear in the bytes, however small the frames.
    std::size_t bytesMoved() const { return moved_; }

private:
    std::string pending_;
    std::size_t start_ = 0;  // where the next frame begins in pending_
    std::size_t moved_ = 0;
    bool spoiled_ = false;
};

}  // namespace tarko::net
