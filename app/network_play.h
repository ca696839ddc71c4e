// The window's part in a game at a table on the local network: the host's table with its
// carrier and announcement, or a joining machine's connection, and once the game has begun the
// session that keeps this window's game in lockstep with the others'.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/die_source.h"
#include "game/game.h"
#include "net/session.h"
#include "net/table.h"

namespace tarko::net {
class TcpHost;
class TcpGuest;
class TableAnnouncer;
}  // namespace tarko::net

namespace tarko {

class NetworkPlay;

/// The window's die: its own, or the faces agreed at a table while it plays there.
class SwitchedDie final : public DieSource {
public:
    explicit SwitchedDie(DieSource& die) : die_(&die) {}
    void Use(DieSource& die) { die_ = &die; }
    int NextFace() override { return die_->NextFace(); }

private:
    DieSource* die_;
};

/// The window's words, with a table's turn texts in place of the game's own while it plays there.
class TableWording final : public Wording {
public:
    explicit TableWording(const Wording& words) : words_(words) {}
    std::string Say(const Words& words) const override {
        if (turn && words.phrase == Phrase::Turn) {
            if (std::optional<std::string> text = turn(words)) {
                return *text;
            }
        }
        return words_.Say(words);
    }
    std::function<std::optional<std::string>(const Words&)> turn;

private:
    const Wording& words_;
};

/// A seat at a table: its center-hole answer comes ordered from the table, asked here when a
/// person here plays it.
class TableSeat final : public SeatController {
public:
    TableSeat(int seat, NetworkPlay& play, Questions& questions, const Wording& wording)
        : seat_(seat), play_(play), here_(questions, wording) {}
    bool TakesCenterHole(int marble) override;

private:
    int seat_;
    NetworkPlay& play_;
    PersonHere here_;
};

/// `input` as the other machines read it once it has travelled (names cleaned, say): the host
/// applies that, so that every machine plays the same game.
Input AsSent(const Input& input);

/// The refusal `english` (one of the net layer's plain words) in the language in force.
QString TranslatedRefusal(const std::string& english);

class NetworkPlay {
public:
    enum class Role { None, Host, Guest };
    /// How a joining machine stands with its table.
    enum class Joining { Idle, Connecting, Seated, Watching, Failed, Closed };

    NetworkPlay(Game& game, SuppliedFaces& faces);
    ~NetworkPlay();
    NetworkPlay(const NetworkPlay&) = delete;
    NetworkPlay& operator=(const NetworkPlay&) = delete;

    Role role() const { return role_; }
    /// Whether a game at the table has begun and goes on here.
    bool playing() const { return session_ != nullptr; }
    net::Session* session() { return session_.get(); }
    net::MachineId self() const;

    /// Tables opened here listen on 127.0.0.1 only and nothing is announced or looked for on the
    /// network (the tests' tables).
    void KeepToThisComputer() { thisComputerOnly_ = true; }
    bool thisComputerOnly() const { return thisComputerOnly_; }

    // The host's table ---------------------------------------------------------------------------
    /// Opens a table with `seats` (those for another machine marked open) on `port` of every
    /// address, with a fresh join code, announced on the network while seats are open. False with
    /// the system's reason in `error` when it cannot listen.
    bool Open(const net::Seats& seats, quint16 port, QString& error);
    /// Closes the table and ends the game at it.
    void Close();
    QString code() const { return QString::fromStdString(code_); }
    quint16 port() const;
    bool announced() const { return announced_; }
    /// The machines at the table, one line each: this computer first, then who plays which seats
    /// and who watches.
    QStringList AtTable() const;
    /// The host begins the game: seats nobody took go to the computer, every machine is told the
    /// seats, and the first game is ordered.
    void Start(const Options& looks);

    // A joining machine --------------------------------------------------------------------------
    /// Connects to the table at `address` and `port` with `code`, as `machineName`, taking a seat
    /// for each of `seatNames` (none: watches).
    void Join(const QString& address, quint16 port, const std::string& code,
              const std::string& machineName, const std::vector<std::string>& seatNames);
    /// Leaves the table (and ends the game at it).
    void Leave();
    Joining joining() const { return joining_; }
    /// What the joining machine's state is, in words for the dialog.
    QString JoiningText() const;

    // The game -----------------------------------------------------------------------------------
    /// Whether `seat` is played by a person at this machine.
    bool PlaysHere(int seat) const;
    /// Whether `seat` is played by a person at another machine.
    bool PlaysElsewhere(int seat) const;
    /// The person here gives `input` for the current seat; inputs for seats of other machines are
    /// left alone.
    void Give(const Input& input);
    /// The seat's center-hole answer, ordered at the table; waits for it with the event loop going.
    bool CenterAnswer(int seat, const std::function<bool()>& askHere);
    /// The status line's extra words now (a machine in its grace), or nothing.
    std::optional<QString> WaitingText() const;

    /// The game has begun (the window turns its die and its inputs to the table).
    std::function<void()> onBegun;
    /// The table has ended under the game: it goes on here alone, as `kept` (the seats of other
    /// machines played by the computer), when a game was under way.
    std::function<void(const std::optional<SavedGame>&)> onEnded;
    /// Something the dialog shows has changed.
    std::function<void()> onChanged;
    /// A message arrived and was played: a roll waiting for its face may go.
    std::function<void()> onAdvanced;
    /// Whether the game here is still on its way (a roll or a computer's turn under way): an input
    /// the host ordered waits until it is at rest, where the host's game was when it took it.
    std::function<bool()> busy;
    /// Plays the inputs held back while the game was on its way, now that it is at rest.
    void PlayHeld();
    /// Words for the status line (a departure, a return) or for a box (a refusal, a lost table).
    std::function<void(const QString&)> onStatus;
    std::function<void(const QString&)> onRefused;
    std::function<void()> onLost;

    /// The computer now plays the seats of `machine`, or has handed them back.
    void HandedOver(net::MachineId machine, bool toComputer);
    /// Looks at who has gone and come back since the last look, and keeps the session's clock.
    void Look();
    /// Whether the table wants looking at often: a machine is away, or a die round waits.
    bool Watchful(bool roundWaits) const;
    /// A look is wanted soon (a machine has gone).
    std::function<void()> onWatch;

private:
    void Begin(const net::Seats& seats);
    void End();
    void Changed() const;
    void Received(net::MachineId from, const net::Message& message);
    /// Queues `message` to be taken from the event loop.
    void Deliver(net::MachineId from, const net::Message& message);
    QString NameOf(net::MachineId machine) const;
    void UpdateAnnouncement();

    Game& game_;
    SuppliedFaces& faces_;
    Role role_ = Role::None;
    std::string code_;
    std::unique_ptr<net::TcpHost> host_;
    std::unique_ptr<net::TcpGuest> guest_;
    std::unique_ptr<net::TableAnnouncer> announcer_;
    bool announced_ = false;
    bool thisComputerOnly_ = false;
    std::map<net::MachineId, std::string> machineNames_;
    std::vector<net::MachineId> present_;
    std::optional<net::Table> table_;
    std::unique_ptr<net::Session> session_;
    Joining joining_ = Joining::Idle;
    QString address_;
    // The token the last table joined gave this program to come back with, and where it is.
    std::string returnToken_;
    QString returnAddress_;
    quint16 returnPort_ = 0;
    QString closedReason_;
    bool watching_ = false;
    int connections_ = 0;      // the connections made, so that news of an old one is left alone
    bool waiting_ = false;     // a center-hole answer is being waited for
    bool endPending_ = false;  // the table ended meanwhile: the session goes after the wait
    std::uint32_t Now() const { return static_cast<std::uint32_t>(clock_.elapsed()); }

    std::set<net::MachineId> gone_;
    bool ticking_ = false;  // the session's clock is being pushed on (it may let a machine go)  //
                            // machines this window has told of as gone
    std::deque<net::Message> held_;  // ordered inputs (and what follows them) for a game at rest
    std::deque<std::pair<net::MachineId, net::Message>> inbox_;  // arrived, not yet taken
    QObject inboxGuard_;  // the inbox is emptied only while this window's play lives
    QElapsedTimer clock_;
};

}  // namespace tarko
