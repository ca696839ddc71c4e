// The window's game at a table on the local network.
#include "app/network_play.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <array>

#include "net/discovery.h"
#include "net/join_code.h"
#include "net/tcp_carrier.h"
#include "rules/moves.h"

namespace tarko {
namespace {

// The net layer's refusals, word for word, so that each is shown in the language in force.
constexpr std::array<const char*, 17> kRefusals{
    QT_TRANSLATE_NOOP("NetRefusal", "That seat is played by another machine."),
    QT_TRANSLATE_NOOP("NetRefusal", "It is not that seat's turn."),
    QT_TRANSLATE_NOOP("NetRefusal", "The game is not waiting for that."),
    QT_TRANSLATE_NOOP("NetRefusal", "That marble cannot move."),
    QT_TRANSLATE_NOOP("NetRefusal", "Only the host can start a game or change the options."),
    QT_TRANSLATE_NOOP("NetRefusal", "The die secret does not match its commitment."),
    QT_TRANSLATE_NOOP("NetRefusal", "No roll is waiting for that die message."),
    QT_TRANSLATE_NOOP("NetRefusal", "The message is too large."),
    QT_TRANSLATE_NOOP("NetRefusal", "That is not a message of this game."),
    QT_TRANSLATE_NOOP("NetRefusal", "The other machine runs another version of Tarko."),
    QT_TRANSLATE_NOOP("NetRefusal", "The join code is not right."),
    QT_TRANSLATE_NOOP("NetRefusal", "The table is full."),
    QT_TRANSLATE_NOOP("NetRefusal", "The other machine took too long to answer."),
    QT_TRANSLATE_NOOP("NetRefusal", "That die message belongs to an earlier die round."),
    QT_TRANSLATE_NOOP("NetRefusal",
                      "Too many wrong join codes came from this computer. Wait a minute and try "
                      "again."),
    QT_TRANSLATE_NOOP("NetRefusal",
                      "This computer's game kept differing from the host's and was let go."),
    QT_TRANSLATE_NOOP("NetRefusal",
                      "This machine kept a roll of the die waiting too long and was taken as gone; "
                      "the computer plays its seats for the rest of this game."),
};

}  // namespace

// The question is handed to the table together with a way to ask it here. CenterAnswer() calls
// that way only when this machine plays the seat or no session is running, so a person is not
// asked about another machine's marble.
bool TableSeat::TakesCenterHole(int marble) {
    return play_.CenterAnswer(seat_, [this, marble] { return here_.TakesCenterHole(marble); });
}

// The input makes a full trip through the encoder and decoder inside an Ordered envelope, whose
// number 0 and seat kNoSeat serve only to carry it. If the bytes do not read back as an Ordered,
// the input is returned unchanged.
Input AsSent(const Input& input) {
    const std::optional<net::Message> read =
        net::DecodeMessage(net::EncodeMessage(net::Ordered{0, net::kHost, net::kNoSeat, input}));
    const auto* ordered = read ? std::get_if<net::Ordered>(&*read) : nullptr;
    return ordered != nullptr ? ordered->input : input;
}

// The match is exact, to the letter: a refusal reworded in the net layer but not in kRefusals no
// longer finds its translation. Text that is not in the list is shown in English as it came.
QString TranslatedRefusal(const std::string& english) {
    for (const char* refusal : kRefusals) {
        if (english == refusal) {
            return QCoreApplication::translate("NetRefusal", refusal);
        }
    }
    return QString::fromStdString(english);
}

// The clock must run before Now() is first read, since every Tick() and GraceWaiting() of the
// session is timed by it. It is never restarted, so times stay comparable from one table to the
// next.
NetworkPlay::NetworkPlay(Game& game, SuppliedFaces& faces) : game_(game), faces_(faces) {
    clock_.start();
}

NetworkPlay::~NetworkPlay() {
    // The session was built over the carrier and the table, so it goes before either of them.
    // End() is not used here, so onEnded is not called while the window's play is being taken
    // down.
    session_.reset();
    if (host_) {
        host_->Close("The host has closed the table.");
    }
}

// The host has a fixed number, while a guest has the one its carrier holds. A guest whose carrier
// is already gone counts as kNoMachine, and PlaysHere() then answers false for every seat.
net::MachineId NetworkPlay::self() const {
    if (role_ == Role::Guest && guest_) {
        return guest_->machine();
    }
    return role_ == Role::Host ? net::kHost : net::kNoMachine;
}

void NetworkPlay::Changed() const {
    if (onChanged) {
        onChanged();
    }
}

// The host ---------------------------------------------------------------------------------------

bool NetworkPlay::Open(const net::Seats& seats, quint16 port, QString& error) {
    Leave();
    code_ = net::NewJoinCode();
    host_ = std::make_unique<net::TcpHost>(seats, code_);
    const QHostAddress address =
        thisComputerOnly_ ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
    if (!host_->Open(address, port)) {
        // The server is gone with its carrier: ask a fresh one why it could not listen.
        QTcpServer probe;
        probe.listen(address, port);
        error = probe.errorString();
        host_.reset();
        code_.clear();
        return false;
    }
    role_ = Role::Host;
    present_.clear();
    machineNames_.clear();
    // A machine that joins after the start finds session_ set. It must have the seats first,
    // because Received() on its side builds a session only from a Seats message and drops whatever
    // comes before one.
    host_->onJoined = [this](net::MachineId machine) {
        machineNames_[machine] = host_->MachineName(machine);
        present_.push_back(machine);
        if (session_) {
            host_->Send(machine, table_->seats());  // a late spectator sees who plays
            session_->TakeIn(machine);              // and is sent the game at the next turn
        }
        UpdateAnnouncement();
        Changed();
    };
    // Only present_ forgets the machine. Its entry in machineNames_ stays, so that the news of its
    // departure and the waiting text can still name it.
    host_->onLeft = [this](net::MachineId machine) {
        std::erase(present_, machine);
        if (session_) {
            // The session may let a machine go from inside its own Tick(), which leads back here.
            // Look() sets ticking_ around that call, so the clock is not pushed on a second time
            // within it.
            if (!ticking_) {
                session_->Tick(Now());  // the grace runs from now, not from the last look
            }
            session_->MachineGone(machine);
        }
        UpdateAnnouncement();
        Changed();
    };
    host_->onReturned = [this](net::MachineId machine) {
        present_.push_back(machine);
        if (session_) {
            host_->Send(machine, table_->seats());
            session_->MachineBack(machine);
        }
        Changed();
    };
    host_->onMessage = [this](net::MachineId from, const net::Message& message) {
        Deliver(from, message);
    };
    announcer_ = std::make_unique<net::TableAnnouncer>();
    int open = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        open += SeatPlays(seat, seats.playerCount) && seats.seats[seat].open ? 1 : 0;
    }
    // When no seat is open or the table keeps to this computer, Start() is not called at all.
    // announced_ then stays false, and UpdateAnnouncement() does nothing for as long as this table
    // lives.
    announced_ = open > 0 && !thisComputerOnly_ &&
                 announcer_->Start(QSysInfo::machineHostName(), host_->port(), open);
    Changed();
    return true;
}

// Counts the open seats afresh from the host's own list, since joining and leaving change it. With
// two seats still open the announcer is given 2; with none open, or once a session exists, it is
// stopped.
void NetworkPlay::UpdateAnnouncement() {
    if (!host_ || !announcer_ || !announced_) {
        return;
    }
    int open = 0;
    const net::Seats& seats = host_->seats();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        open += SeatPlays(seat, seats.playerCount) && seats.seats[seat].open ? 1 : 0;
    }
    if (open == 0 || session_) {
        announcer_->Stop();
    } else {
        announcer_->SetOpenSeats(open);
    }
}

// Port 0 stands for no open table. Otherwise the carrier is asked for the port, which is also the
// one announced.
quint16 NetworkPlay::port() const {
    return host_ ? host_->port() : 0;
}

// Does nothing unless this window is the host, so Join() can call it without asking first. The
// role is cleared only after End(), which needs self() to answer kHost when it works out the game
// to keep.
void NetworkPlay::Close() {
    if (role_ != Role::Host) {
        return;
    }
    End();
    announcer_.reset();
    announced_ = false;
    host_.reset();  // says to every machine that the host has closed the table
    code_.clear();
    role_ = Role::None;
    Changed();
}

// Three sources are tried in turn: the names noted as machines joined, which only a host gathers,
// then the table's own name, then the bare number. A machine 3 without a name in either place is
// shown as "3".
QString NetworkPlay::NameOf(net::MachineId machine) const {
    const auto known = machineNames_.find(machine);
    if (known != machineNames_.end() && !known->second.empty()) {
        return QString::fromStdString(known->second);
    }
    if (table_) {
        const std::string name = table_->NameOf(machine);
        if (!name.empty()) {
            return QString::fromStdString(name);
        }
    }
    return QString::number(machine);
}

QStringList NetworkPlay::AtTable() const {
    QStringList lines;
    if (!host_) {
        return lines;
    }
    const net::Seats& seats = host_->seats();
    const auto seatsOf = [&seats](net::MachineId machine) {
        QStringList names;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            // A seat counts for a machine only if it is in play for this number of players and no
            // longer open. A machine with no such seat gets an empty list and is shown as
            // watching.
            if (SeatPlays(seat, seats.playerCount) && seats.seats[seat].machine == machine &&
                !seats.seats[seat].open) {
                names << QString::fromStdString(seats.seats[seat].name);
            }
        }
        return names;
    };
    const QString here = QCoreApplication::translate("NetworkDialog", "%1 (this computer)")
                             .arg(QSysInfo::machineHostName());
    const QStringList hostSeats = seatsOf(net::kHost);
    lines << (hostSeats.isEmpty()
                  ? QCoreApplication::translate("NetworkDialog", "%1 watches").arg(here)
                  : QCoreApplication::translate("NetworkDialog", "%1 plays %2")
                        .arg(here, hostSeats.join(QStringLiteral(", "))));
    for (const net::MachineId machine : present_) {
        const QStringList names = seatsOf(machine);
        const QString name = NameOf(machine);
        lines << (names.isEmpty()
                      ? QCoreApplication::translate("NetworkDialog", "%1 watches").arg(name)
                      : QCoreApplication::translate("NetworkDialog", "%1 plays %2")
                            .arg(name, names.join(", ")));
    }
    return lines;
}

// The order matters: the host settles the seats, Begin() builds table_ and session_ from them,
// absent machines are marked as gone, and only then is the first game ordered. Without an open
// table, or with a session already running, nothing happens.
void NetworkPlay::Start(const Options& looks) {
    if (!host_ || session_) {
        return;
    }
    const net::Seats seats = host_->Begin();
    Begin(seats);
    // Machines that took seats and left before the start are waited for as gone ones.
    for (const net::MachineId machine : table_->PlayingMachines()) {
        if (machine != net::kHost &&
            std::find(present_.begin(), present_.end(), machine) == present_.end()) {
            session_->MachineGone(machine);
        }
    }
    UpdateAnnouncement();
    Options options = looks;
    // The looks come from the caller, but the player count, names and skills come from the settled
    // seats. isHuman is 1 for a seat played at any machine, not only at this one, and 0 for a seat
    // without a machine.
    options.settings.playerCount = seats.playerCount;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const net::SeatInfo& info = seats.seats[seat];
        options.settings.playerName[seat] = info.name;
        options.settings.isHuman[seat] = info.machine != net::kNoMachine ? 1 : 0;
        options.settings.skill[seat] = info.skill;
    }
    // The new game belongs to no seat, hence kNoSeat. It goes through AsSent() so that the host
    // plays with the same names and settings the other machines will read.
    session_->Give(net::kNoSeat, AsSent(NewGameInput{options}));
    Changed();
}

// A joining machine ------------------------------------------------------------------------------

void NetworkPlay::Join(const QString& address, quint16 port, const std::string& code,
                       const std::string& machineName, const std::vector<std::string>& seatNames) {
    // Each of these two acts only in its own role, so together they end whatever went before,
    // whether this window was a guest or a host.
    Leave();
    Close();
    net::Hello hello;
    hello.code = code;
    hello.machineName = machineName;
    hello.seatNames = seatNames;
    // Back at the table it left, it proves who it is with the token it was given there.
    if (address == returnAddress_ && port == returnPort_) {
        hello.token = returnToken_;
    }
    guest_ = std::make_unique<net::TcpGuest>(hello);
    // Each connection gets its own number. The delayed work in onClosed compares it, so the end of
    // an earlier connection cannot tear down this one.
    ++connections_;
    role_ = Role::Guest;
    joining_ = Joining::Connecting;
    address_ = address;
    watching_ = seatNames.empty();
    // The token is kept with the address exactly as it was typed and with the port. Leave() does
    // not clear it, so a later Join() with the same text and port can return as the same machine.
    guest_->onWelcome = [this, address, port](net::MachineId) {
        returnToken_ = guest_->token();
        returnAddress_ = address;
        returnPort_ = port;
        joining_ = watching_ ? Joining::Watching : Joining::Seated;
        Changed();
    };
    guest_->onMessage = [this](const net::Message& message) { Deliver(net::kHost, message); };
    guest_->onClosed = [this](const std::string& reason) {
        // This is read before joining_ is overwritten, because it decides the outcome. A
        // connection that had been welcomed ends as Closed, one that had not as Failed, and
        // JoiningText() words the two differently.
        const bool welcomed = joining_ == Joining::Seated || joining_ == Joining::Watching;
        closedReason_ = TranslatedRefusal(reason);
        joining_ = welcomed ? Joining::Closed : Joining::Failed;
        // The carrier is in its own call: it and the session go once it has returned.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [this, playing = playing(), closed = connections_] {
                               if (connections_ != closed) {
                                   return;  // another connection has been made since
                               }
                               // End() drops guest_ itself, so only the other branch has to. If a
                               // center-hole answer is being waited for, End() merely sets
                               // endPending_, and CenterAnswer() calls onLost later; the test
                               // below keeps it from being told twice.
                               if (playing) {
                                   End();
                                   if (!endPending_ && onLost) {
                                       onLost();
                                   }
                               } else {
                                   guest_.reset();
                               }
                               Changed();
                           });
        Changed();
    };
    // Connecting comes last, when all the callbacks are in place and joining_ is set, so that even
    // an immediate failure is reported.
    guest_->Connect(address, port);
    Changed();
}

// End() runs while the role is still Guest, since it needs this machine's number to work out the
// kept game and drops the carrier only for a guest. The state then returns to Idle, for which
// JoiningText() gives an empty string.
void NetworkPlay::Leave() {
    if (role_ != Role::Guest) {
        return;
    }
    End();
    guest_.reset();
    role_ = Role::None;
    joining_ = Joining::Idle;
    Changed();
}

QString NetworkPlay::JoiningText() const {
    switch (joining_) {
        case Joining::Connecting:
            return QCoreApplication::translate("NetworkDialog", "Connecting to %1...")
                .arg(address_);
        case Joining::Seated:
            return QCoreApplication::translate(
                "NetworkDialog", "At the table. Waiting for the host to start the game.");
        case Joining::Watching:
            return QCoreApplication::translate("NetworkDialog",
                                               "Watching. Waiting for the host to start the game.");
        case Joining::Failed:
            return QCoreApplication::translate("NetworkDialog", "Could not connect to %1: %2")
                .arg(address_, closedReason_);
        case Joining::Closed:
            return QCoreApplication::translate("NetworkDialog", "The host closed the table: %1")
                .arg(closedReason_);
        case Joining::Idle:
            break;
    }
    return {};
}

// The game ---------------------------------------------------------------------------------------

void NetworkPlay::Begin(const net::Seats& seats) {
    // The table is made first because the session is given a reference to it. Either host_ or
    // guest_ must exist here, as one of them becomes the session's link.
    table_.emplace(seats);
    net::Link& link = host_ ? static_cast<net::Link&>(*host_) : static_cast<net::Link&>(*guest_);
    if (onBegun) {
        onBegun();  // the die is the table's before the session supplies it
    }
    session_ = std::make_unique<net::Session>(self(), *table_, link, game_, faces_);
    session_->onRefused = [this](const std::string& reason) {
        if (onRefused) {
            onRefused(QCoreApplication::translate("NetworkGame", "Refused: %1")
                          .arg(TranslatedRefusal(reason)));
        }
    };
    session_->onSnapshot = [this](const SavedGame& game) { game_.ResumeGame(game); };
    // Only a look is asked for here. The departure itself is put into words by Look(), which
    // compares the session's list with gone_.
    session_->onGone = [this](net::MachineId) {
        if (onWatch) {
            onWatch();
        }
    };
    if (role_ == Role::Host) {
        session_->onMachineHandedOver = [this](net::MachineId machine, bool toComputer) {
            HandedOver(machine, toComputer);
        };
    } else {
        // Told seat by seat: the machine's news is said once for all its seats.
        session_->onHandedOver = [this, told = std::optional<std::pair<net::MachineId, bool>>()](
                                     int seat, bool toComputer) mutable {
            const net::MachineId machine = table_->PlayerOf(seat);
            if (told != std::pair{machine, toComputer}) {
                told = std::pair{machine, toComputer};
                HandedOver(machine, toComputer);
            }
        };
    }
    gone_.clear();
    held_.clear();
    Changed();
}

void NetworkPlay::End() {
    // CenterAnswer() is still on the stack and uses session_, so the session cannot go now. The
    // mark ends its wait, and it then calls End() again from the event loop.
    if (waiting_) {
        endPending_ = true;
        return;
    }
    // The game must be captured while table_, session_ and the carrier are still there, since the
    // seats and this machine's number decide what is kept. It stays empty when no session runs or
    // the game has nothing to capture.
    std::optional<SavedGame> kept;
    if (table_ && session_) {
        if (const std::optional<SavedGame> game = game_.CaptureGame()) {
            kept = net::KeptAfterHostLeft(*game, *table_, self());
        }
    }
    const bool played = session_ != nullptr;
    session_.reset();
    held_.clear();
    inbox_.clear();
    table_.reset();
    gone_.clear();
    if (role_ == Role::Guest) {
        guest_.reset();
    }
    // Told last, with everything already cleared, so that the receiver finds playing() false and
    // can go on with the game alone. A table that closes before its game began is not reported
    // here.
    if (played && onEnded) {
        onEnded(kept);
    }
}

void NetworkPlay::Deliver(net::MachineId from, const net::Message& message) {
    // Taken from the event loop, not inside the carrier's read: a move may wait there for its
    // center-hole answer, and the answer may have come in the same read as the pick, where the
    // carrier would never hand it on.
    inbox_.emplace_back(from, message);
    // Each message posts its own call, but the first one to run empties the whole queue and the
    // later ones find nothing. With inboxGuard_ as the context, a call still pending is dropped
    // when this object is destroyed.
    QTimer::singleShot(0, &inboxGuard_, [this] {
        while (!inbox_.empty()) {
            // The message is taken out and removed before it is played. Playing it may enter the
            // event loop in CenterAnswer(), where another of these calls goes on with the queue; a
            // message left at the front would be played twice.
            const auto [sender, next] = std::move(inbox_.front());
            inbox_.pop_front();
            Received(sender, next);
        }
    });
}

// Before a session exists, only a guest reacts, and only to the seats, which start the game.
// Anything else that arrives then is dropped.
void NetworkPlay::Received(net::MachineId from, const net::Message& message) {
    if (!session_) {
        const auto* seats = std::get_if<net::Seats>(&message);
        if (role_ != Role::Guest || seats == nullptr) {
            return;
        }
        Begin(*seats);
        return;
    }
    if (std::holds_alternative<net::Seats>(message)) {
        return;  // told again as this machine comes back
    }
    // A guest's game runs on its own clock: the host may order the next input while a roll or a
    // computer's turn is still on its way here. The input waits for it, and what must follow the
    // input (a snapshot) waits behind it.
    const bool inOrder = std::holds_alternative<net::Ordered>(message) ||
                         std::holds_alternative<net::Snapshot>(message);
    // A move under way here waits only for its center-hole answer.
    const auto* ordered = std::get_if<net::Ordered>(&message);
    const bool centerAnswer =
        ordered != nullptr && std::holds_alternative<CenterHoleInput>(ordered->input);
    // An ordered input or snapshot is held if others are already held, if the game here is busy,
    // or if a move waits for its center-hole answer and this is not that answer. Testing held_
    // first keeps the order: with one input held, the next queues behind it even when the game is
    // at rest. Other messages pass at once, and a host holds nothing.
    if (role_ == Role::Guest && inOrder &&
        (!held_.empty() || (busy && busy()) || (waiting_ && !centerAnswer))) {
        held_.push_back(message);
        return;
    }
    if (role_ == Role::Guest) {
        session_->Tick(Now());  // a departure told of is timed from now
    }
    session_->Receive(from, message);
    if (onAdvanced) {
        onAdvanced();
    }
    // Playing this message may have brought the game to rest, so the held ones get their chance
    // now.
    PlayHeld();
}

// The conditions are tested anew before each message, because playing one may start a roll, begin
// a wait or end the session. If the first of three held inputs starts a roll, the other two stay
// until this is called again with the game at rest.
void NetworkPlay::PlayHeld() {
    while (session_ && !waiting_ && !held_.empty() && !(busy && busy())) {
        const net::Message message = held_.front();
        held_.pop_front();
        session_->Tick(Now());
        session_->Receive(net::kHost, message);
        if (onAdvanced) {
            onAdvanced();
        }
    }
}

// The range is checked before the seat is used. The last test matters for seats without a machine:
// when this window has no number either, both sides would be kNoMachine and the seat would pass
// for one played here.
bool NetworkPlay::PlaysHere(int seat) const {
    return table_ && seat >= 0 && seat < kSeatCount && table_->PlayerOf(seat) == self() &&
           self() != net::kNoMachine;
}

// A seat the table gives to no machine is neither here nor elsewhere, so a false answer from both
// functions marks such a seat.
bool NetworkPlay::PlaysElsewhere(int seat) const {
    return table_ && seat >= 0 && seat < kSeatCount && !PlaysHere(seat) &&
           table_->PlayerOf(seat) != net::kNoMachine;
}

void NetworkPlay::Give(const Input& input) {
    const int seat = game_.state().currentSeat;
    if (!session_ || !PlaysHere(seat)) {
        return;  // another machine's seat: not played here
    }
    const GameState& state = game_.state();
    // The check runs against this window's own state, and what it turns down is dropped without a
    // word, so onRefused is not called for it. The host's inputs go straight to its session.
    if (role_ == Role::Guest) {
        // What the host would refuse for the turn's sake is not asked for.
        if (table_->Check(self(), seat, input, state, false)) {
            return;
        }
    }
    session_->Give(seat, input);
}

// Without a table the question is simply asked here. At a table even this machine's own answer is
// first given to the session, and the move goes on only when it comes back ordered, so that all
// machines take it at the same point.
bool NetworkPlay::CenterAnswer(int seat, const std::function<bool()>& askHere) {
    if (!session_) {
        return askHere();
    }
    session_->CenterQuestion(seat);
    // Set before the person is asked, because asking may run the event loop. From here on End()
    // puts itself off, and a guest holds back ordered inputs other than the center-hole answer.
    waiting_ = true;
    bool answer = false;
    if (PlaysHere(seat)) {
        answer = askHere();
        if (session_) {
            session_->Give(seat, CenterHoleInput{answer});
        }
    }
    std::optional<bool> ordered;
    // Each pass sleeps until something happens, then looks again. The answer arrives during
    // processEvents(), by way of Deliver() and Received(), which hand it to the session. A table
    // that ends meanwhile sets endPending_ and so breaks the wait.
    while (session_ && !endPending_ && !(ordered = session_->TakeCenterAnswer())) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    waiting_ = false;
    if (endPending_) {
        endPending_ = false;
        // The move that asked is still under way, so the session is ended from the event loop,
        // once the move has returned.
        QTimer::singleShot(0, QCoreApplication::instance(), [this] {
            End();
            if (onLost) {
                onLost();
            }
        });
    }
    // If the table ended before the answer was ordered, the one given here is used; for a seat of
    // another machine that is false.
    return ordered.value_or(answer);
}

void NetworkPlay::Look() {
    if (!session_) {
        return;
    }
    // While this is set, onLeft does not push the clock on again if the session lets a machine go
    // during this Tick().
    ticking_ = true;
    session_->Tick(Now());
    ticking_ = false;
    const std::vector<net::MachineId> gone = session_->Gone();
    for (const net::MachineId machine : gone) {
        // The insertion succeeds only the first time, so a machine that stays away over many looks
        // is told of once.
        if (gone_.insert(machine).second && onStatus) {
            onStatus(QCoreApplication::translate("NetworkGame", "%1 has left the table.")
                         .arg(NameOf(machine)));
        }
    }
    for (auto it = gone_.begin(); it != gone_.end();) {
        if (std::find(gone.begin(), gone.end(), *it) == gone.end()) {
            // The number is copied out first, since erasing the entry ends the life of what the
            // iterator points to. The loop goes on from the iterator erase() returns.
            const net::MachineId back = *it;
            it = gone_.erase(it);
            if (onStatus) {
                onStatus(QCoreApplication::translate("NetworkGame", "%1 is back at the table.")
                             .arg(NameOf(back)));
            }
        } else {
            ++it;
        }
    }
}

// gone_ counts as well as the session's own list: after a machine returns, the session no longer
// lists it, but one more look is needed to say so and clear it from gone_.
bool NetworkPlay::Watchful(bool roundWaits) const {
    return session_ && (roundWaits || !session_->Gone().empty() || !gone_.empty() ||
                        session_->GraceWaiting(Now()));
}

// Gives nothing unless a session runs and a grace is being waited out. The seconds are worked out
// from the clock at each call, so the caller must ask again to show them counting down.
std::optional<QString> NetworkPlay::WaitingText() const {
    if (!session_) {
        return std::nullopt;
    }
    const std::optional<net::GraceWait> waiting = session_->GraceWaiting(Now());
    if (!waiting) {
        return std::nullopt;
    }
    // Named as the machine is known here, where the session names it by its seat.
    QString name = QString::fromStdString(waiting->name);
    for (const net::MachineId machine : session_->Gone()) {
        if (table_->NameOf(machine) == waiting->name) {
            name = NameOf(machine);
            break;
        }
    }
    return QCoreApplication::translate("NetworkGame", "Waiting for %1... %2 s")
        .arg(name)
        .arg(waiting->secondsLeft);
}

// The host's session reports by machine and a guest's by seat, but Begin() brings both here, so
// every window words the change in the same way. It only tells; the seats themselves are not
// changed here.
void NetworkPlay::HandedOver(net::MachineId machine, bool toComputer) {
    if (onStatus) {
        onStatus(toComputer
                     ? QCoreApplication::translate("NetworkGame", "The computer plays for %1 now.")
                           .arg(NameOf(machine))
                     : QCoreApplication::translate("NetworkGame", "%1 plays again.")
                           .arg(NameOf(machine)));
    }
}

}  // namespace tarko
