// One machine's part in the lockstep of a table, over any carrier: it orders (host) or follows
// (guest) the inputs, plays the die round of every roll, and compares the game's digest after
// every turn. The carrier hands it what arrives and sends what it gives the Link.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/die_source.h"
#include "game/game.h"
#include "game/game_events.h"
#include "net/die_round.h"
#include "net/messages.h"
#include "net/table.h"

namespace tarko::net {

inline constexpr MachineId kHost = 0;
inline constexpr MachineId kEveryone = -2;  // a Link address: every machine but the host

/// Where a session's messages go.
class Link {
public:
    virtual ~Link() = default;
    /// Sends `message` to machine `to`: a guest sends only to the host, the host to one guest or
    /// to every guest (kEveryone).
    virtual void Send(MachineId to, const Message& message) = 0;
    /// The host passes `message` on to every guest but `except`, its sender, which has it
    /// already. A carrier that cannot leave one out sends it to every guest: a guest takes its
    /// own commitment or reveal back as already had and ignores it.
    virtual void SendToOthers(MachineId except, const Message& message) {
        static_cast<void>(except);
        Send(kEveryone, message);
    }
    /// The host ends its connection to `machine`, telling it `reason` first; the machine may come
    /// back as any machine that has gone. A carrier without connections leaves it be.
    virtual void Dismiss(MachineId machine, const std::string& reason) {
        static_cast<void>(machine);
        static_cast<void>(reason);
    }
};

/// What a session counts, for the summary and the tests.
struct SessionTally {
    std::int64_t rolls = 0;            // die rounds completed
    std::int64_t turns = 0;            // turn boundaries hashed
    std::int64_t mismatches = 0;       // digests that differed from the host's
    std::int64_t mismatchesLetGo = 0;  // the host: those of machines let go for them
    std::int64_t refusalsSent = 0;     // the host: refusals sent to machines
    std::int64_t refusalsHeard = 0;    // a guest: refusals it was told of
};

class Session final : public GameEvents {
public:
    /// `game` is this machine's game; its die is `faces`, which the session supplies with the face
    /// of every finished round. Listens to the game while it lives.
    Session(MachineId self, const Table& table, Link& link, Game& game, SuppliedFaces& faces);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MachineId self() const { return self_; }
    const Table& table() const { return table_; }

    /// The game has begun a roll (started its roll timer): commits to a fresh secret when this
    /// machine plays.
    void RollStarted();
    /// Whether the roll under way has its face, supplied to the die: the roll tick may go.
    bool FaceReady() const { return faceReady_; }
    /// The machines the roll under way waits for (to commit, then to reveal).
    std::vector<MachineId> WaitingFor() const;

    /// A person here gives `input` for `seat`: the host checks and orders it, a guest asks the
    /// host. Returns the refusal when the host refuses its own person's input.
    std::optional<NetRefusal> Give(int seat, const Input& input);

    /// The game asks the person playing `seat` whether a marble goes to the center hole (the host
    /// takes the answer from then on). The answer travels ordered, as a CenterHoleInput, to every
    /// machine; TakeCenterAnswer hands it over once it is here, to be given to the game.
    void CenterQuestion(int seat);
    std::optional<bool> TakeCenterAnswer();

    /// A message that arrived from `from` (a guest hears only the host, 0).
    void Receive(MachineId from, const Message& message);

    /// The time on the platform's clock, in milliseconds, pushed in often on every machine (a
    /// departure heard of is timed by the last tick). The host takes a machine that the die round
    /// under way has waited for kRevealDeadlineMs (to commit or to reveal) as gone and dismisses
    /// it, telling it why; once a gone machine's grace has run out, it orders the hand-over of its
    /// seats to the computer at Classic skill.
    void Tick(std::uint32_t now);
    /// The host: how long a machine that has gone keeps its seats (kGraceMs unless set).
    void SetGrace(std::uint32_t graceMs) { departures_.SetGrace(graceMs); }
    /// The host: `machine` has gone (its connection was lost, or it stayed silent). The die rounds
    /// go on among the machines left, told to every machine by a Presence with the grace it has;
    /// the round under way begins again with fresh commitments when it was waiting for `machine`.
    void MachineGone(MachineId machine);
    /// The host: `machine`, taken as gone, is back (its program may have started afresh). At this
    /// machine's next turn boundary it is sent the game as it stands, and the die rounds take it
    /// in again from the next roll on, told to every machine by a Presence. When the computer
    /// had taken its seats, the host orders them handed back, played as they were brought.
    void MachineBack(MachineId machine);
    /// The host: `machine` joins games under way to watch; at the next turn boundary it is sent the
    /// standing and the game, as a machine that comes back.
    void TakeIn(MachineId machine);
    /// Whom the table waits for, with the whole seconds left of its grace, while a machine that
    /// has gone keeps its seats; nothing otherwise. On every machine.
    std::optional<GraceWait> GraceWaiting(std::uint32_t now) const {
        return departures_.Waiting(now);
    }
    /// The host: whether the computer plays `machine`'s seats (its grace ran out).
    bool HandedOver(MachineId machine) const;
    /// The machines that play a seat but no longer take part in the die rounds.
    std::vector<MachineId> Gone() const;
    /// A machine has been taken as gone: by the host, or as the host tells this machine.
    std::function<void(MachineId)> onGone;
    /// The host is about to send `machine`, back, the game as it stands: what the platform sends
    /// it now arrives before the snapshot.
    std::function<void(MachineId)> onTakingBack;
    /// The host's count of the games so far, told to this machine as it comes back.
    std::function<void(const Standing&)> onStanding;
    /// Who plays `seat` in the game under way has changed, on every machine alike: the computer
    /// has taken it (`toComputer`) or it is played as it was brought again.
    std::function<void(int seat, bool toComputer)> onHandedOver;
    /// The host has ordered every seat of `machine` handed to the computer, or handed back.
    std::function<void(MachineId machine, bool toComputer)> onMachineHandedOver;

    /// A snapshot from the host sets this guest right: the platform resumes the game from it.
    std::function<void(const SavedGame&)> onSnapshot;
    /// The last refusal this guest was told of, in plain words.
    std::function<void(const std::string&)> onRefused;

    const SessionTally& tally() const { return tally_; }

    // GameEvents
    void InputTaken(const Input& input) override;
    void Rolled(int seat, int dieValue) override;
    void Refused(const Input& input, Refusal reason) override;
    void TurnBoundary(const SavedGame& game) override;

private:
    // From a roll on: the die round's number and the machines left out of it.
    struct Players {
        std::uint32_t round = 0;
        std::set<MachineId> gone;
    };
    const Players& PlayersAt(std::uint64_t roll) const;
    void ChangePlayers(std::uint64_t fromRoll, const Players& players);
    void CommitFresh();
    void TakeBack(const SavedGame& game);
    DieRound& RoundOf(std::uint64_t roll);
    void TakeCommit(MachineId from, const Commit& commit);
    void TakeReveal(MachineId from, const Reveal& reveal);
    void RevealWhenDue();
    void FinishRoundWhenDue();
    void Order(MachineId sender, int seat, const Input& input);
    /// Orders a pick that the game takes before playing it; false for any other input.
    bool OrderBeforeMove(MachineId sender, int seat, const Input& input);
    /// Keeps the answer of `input` when it is one to the center hole's question; false otherwise.
    bool KeepCenterAnswer(const Input& input);
    void RefuseTo(MachineId machine, NetRefusal reason);
    void CompareHash(MachineId from, const StateHash& hash);
    /// The host: `machine`'s digest of `turn` differs from the host's.
    void OutOfStep(MachineId machine, std::uint64_t turn);
    /// The host lets `machine` go: its differing digests are no longer the table's.
    void LetGo(MachineId machine);
    void HandOverSeats(MachineId machine, bool toComputer);
    /// Takes `input` (a hand-over or the host's options) as `roll` begins, or at once for roll 0.
    void TakeAt(std::uint64_t roll, const Input& input);
    void ApplyDue(const Input& input);
    void ApplyHandOver(const HandOverInput& handOver);
    void OrderOptions(const OptionsInput& options);
    void HeardOfPresence(const Presence& presence);

    MachineId self_;
    Table table_;
    Link& link_;
    Game& game_;
    SuppliedFaces& faces_;
    InputOrder order_;
    bool centerQuestionOpen_ = false;
    std::optional<bool> centerAnswer_;
    std::optional<Refusal> lastRefusal_;
    // A person's roll asked for (a guest) or under way, until the die has spoken: a second click
    // on Roll Die meanwhile would restart the roll on one machine and be refused on another.
    bool personRolling_ = false;

    std::uint64_t roll_ = 0;  // the roll under way, counted from 1; 0 before the first
    bool faceReady_ = false;
    bool revealed_ = false;
    bool committed_ = false;  // secret_ is this machine's, committed to for the roll under way
    Secret secret_{};
    std::map<std::uint64_t, DieRound> rounds_;  // the roll under way and the next ones heard of
    std::map<std::uint64_t, Players> players_{{0, Players{}}};  // keyed by the roll they begin at
    std::optional<std::uint32_t> roundBegan_;  // the host: when the round under way began (Tick)
    std::set<MachineId> comingBack_;           // the host: back, waiting for a turn boundary
    std::uint32_t now_ = 0;                    // the last tick
    Departures departures_;                    // machines gone, with their grace
    // The host: seats the computer plays for a machine away, and how each was played before.
    struct Brought {
        bool person = false;
        int skill = 1;
    };
    std::map<int, Brought> handedOver_;
    // Hand-overs and the host's options, by the roll that takes them.
    std::multimap<std::uint64_t, Input> due_;

    std::uint64_t turn_ = 0;
    // Where the game stood at its last turn boundary, for a snapshot taken from it.
    std::uint64_t orderAtBoundary_ = 0;
    std::uint64_t rollAtBoundary_ = 0;
    std::map<std::uint64_t, Digest> hostDigests_;  // the host: recent turns
    std::map<std::uint64_t, std::vector<std::pair<MachineId, Digest>>> early_;  // guests ahead
    // The host: each machine's digests that differed, and until which turn what it says may
    // still come from before the game sent to it.
    struct Peer {
        std::int64_t strikes = 0;
        std::uint64_t forgivenUntil = 0;
        bool letGo = false;
    };
    std::map<MachineId, Peer> peers_;
    // The host: machines that kept a reveal back, whose seats the computer plays for the rest of
    // the game, and whether each is back at the table (watching) meanwhile.
    std::map<MachineId, bool> forfeited_;
    SessionTally tally_;
};

}  // namespace tarko::net
