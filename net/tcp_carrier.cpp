// The carrier on TCP.
#include "net/tcp_carrier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "net/die_round.h"
#include "net/join_code.h"
#include "rules/board.h"
#include "rules/skills.h"

namespace tarko::net {

namespace {

// Carries the table's messages over TCP, with a host end that serves many sockets and a guest end
// that holds one. On the host, a connection passes through Accept, then Read, and its first
// message must be a Hello, which Handshake answers with a Welcome or a Closing; only after that do
// its messages reach onMessage. Drop is the host's one way out for a connection, End the guest's,
// and both ignore a second call. The host's state is its connections, the seats, and the machines
// that have gone but may come back by token. Everything runs on Qt signals and timers, so a
// callback may close the very connection that is being read.
constexpr int kCloseFlushMs = 10000;  // the longest a closing guest waits for its last bytes

std::string Text(NetRefusal reason) {
    return std::string(RefusalText(reason));
}

}  // namespace

// The host's record of one socket, owned by connections_ and destroyed by Drop. The socket is not
// owned here: Drop has Qt delete it once it is disconnected, so it outlives this record.
struct TcpHost::Connection {
    QTcpSocket* socket = nullptr;
    // Copied when the connection is accepted, since Qt gives no peer address once a socket is no
    // longer connected.
    QHostAddress address;
    // A rising number that MakeRoomFor compares to find the oldest connection of an address.
    std::uint64_t accepted = 0;
    FrameReader reader;
    int badFrames = 0;           // frames in a row that were no message
    bool readScheduled = false;  // a turn to read more is coming
    bool full = false;           // its queue is full: it is being let go
    QTimer deadline;
    MachineId machine = kNoMachine;  // until its handshake
    std::string name;
    std::string token;
};

// The code is kept just as given, while a guest's is normalized before the comparison, so the
// caller must pass it in normalized form. Without a clock of the caller's, the time since
// construction serves for the join code guard.
TcpHost::TcpHost(const Seats& seats, std::string code, std::function<std::uint64_t()> clockMs)
    : seats_(seats), code_(std::move(code)), clockMs_(std::move(clockMs)) {
    clock_.start();
    if (!clockMs_) {
        clockMs_ = [this] { return static_cast<std::uint64_t>(clock_.elapsed()); };
    }
    server_.setMaxPendingConnections(kMaxHandshakes);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

// Closing here still calls onNotice and onLeft, so whatever those callbacks use must outlive the
// host.
TcpHost::~TcpHost() {
    Close("The host has closed the table.");
}

// False when the address or port cannot be had. With port 0 the system picks a free one, which
// port() then tells.
bool TcpHost::Open(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

quint16 TcpHost::port() const {
    return server_.serverPort();
}

// Listening stops first for two reasons: no new connection can come in while the old ones are
// dropped, and Drop keeps no seats for machines that leave a table that no longer listens. The
// loop takes the first entry anew each time because Drop erases it.
void TcpHost::Close(const std::string& reason) {
    server_.close();
    while (!connections_.empty()) {
        Drop(connections_.begin()->first, reason);
    }
}

// Counts only seats in play for this number of players. A full table can still take a spectator,
// whose Hello names no seats.
bool TcpHost::Full() const {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (SeatPlays(seat, seats_.playerCount) && seats_.seats[seat].open) {
            return false;
        }
    }
    return true;
}

void TcpHost::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        const QHostAddress address = socket->peerAddress();
        // Done before the newcomer is entered, so it is neither counted nor chosen to be let go.
        MakeRoomFor(address);
        // Messages are small and each waits for an answer: no coalescing delay.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // What is not read yet stays in the system's buffer, which makes a flooding sender wait.
        socket->setReadBufferSize(kReadPiece);
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->address = address;
        connection->accepted = ++accepted_;
        Connection& c = *connection;
        connections_.emplace(socket, std::move(connection));
        c.deadline.setSingleShot(true);
        // The socket is the context object of this and the connections below, so Qt drops them
        // when the socket is deleted and none runs with a dead pointer.
        QObject::connect(&c.deadline, &QTimer::timeout, socket,
                         [this, socket] { Drop(socket, Text(NetRefusal::TooSlow)); });
        c.deadline.start(static_cast<int>(kHandshakeDeadlineMs));
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const auto found = connections_.find(socket);
            // While a later read is scheduled, fresh bytes do not start another one; otherwise a
            // busy sender would get extra turns ahead of the others.
            if (found != connections_.end() && !found->second->readScheduled) {
                Read(*found->second);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket,
                         [this, socket] { Drop(socket, {}); });
    }
}

// The limit for one address is looked at first, so an address at its limit loses its own oldest
// connection even when the total is reached too. If only the total is reached, the address with
// the most waiting connections loses its oldest.
void TcpHost::MakeRoomFor(const QHostAddress& address) {
    // Connections without a handshake yet: whoever opens many of them pushes out its own oldest,
    // never a machine that has taken its place.
    std::map<QString, std::pair<int, Connection*>> waiting;  // by address: count and oldest
    int total = 0;
    for (const auto& [socket, connection] : connections_) {
        if (connection->machine != kNoMachine) {
            continue;
        }
        ++total;
        // A new address starts at count 0 with no oldest, which is why the null check comes before
        // the comparison.
        auto& [count, oldest] = waiting[connection->address.toString()];
        ++count;
        if (oldest == nullptr || connection->accepted < oldest->accepted) {
            oldest = connection.get();
        }
    }
    Connection* letGo = nullptr;
    const auto same = waiting.find(address.toString());
    if (same != waiting.end() && same->second.first >= kMaxHandshakesPerAddress) {
        letGo = same->second.second;
    } else if (total >= kMaxHandshakes) {
        const auto most = std::max_element(
            waiting.begin(), waiting.end(),
            [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
        letGo = most->second.second;
    }
    if (letGo != nullptr) {
        if (onNotice) {
            onNotice("let go a connection without a handshake from " +
                     letGo->address.toString().toStdString() + " to make room");
        }
        Drop(letGo->socket, Text(NetRefusal::TooSlow));
    }
}

// Gives the lowest free number from 1 up, or kNoMachine when all are taken. With 1 and 3 in use,
// the next machine gets 2.
MachineId TcpHost::FreeMachine() const {
    // A number is free once no machine connected, gone with its seats kept, or named on a seat
    // has it: numbers come round again and stay within what the codec takes.
    for (MachineId machine = 1; machine <= kMaxMachineNumber; ++machine) {
        const bool used =
            departed_.contains(machine) ||
            std::any_of(
                connections_.begin(), connections_.end(),
                [machine](const auto& entry) { return entry.second->machine == machine; }) ||
            std::any_of(seats_.seats.begin(), seats_.seats.end(),
                        [machine](const SeatInfo& seat) { return seat.machine == machine; });
        if (!used) {
            return machine;
        }
    }
    return kNoMachine;
}

// The flag is set here and cleared just before the read, so at most one later read is pending for
// a connection. The lookup by socket is needed because Drop may have run in between.
void TcpHost::ReadLater(Connection& connection) {
    // The others have their turn first; what is left is read after them.
    connection.readScheduled = true;
    QTcpSocket* socket = connection.socket;
    QTimer::singleShot(0, socket, [this, socket] {
        const auto found = connections_.find(socket);
        if (found != connections_.end()) {
            found->second->readScheduled = false;
            Read(*found->second);
        }
    });
}

// Takes at most one piece from the socket and handles at most kFramesPerTurn messages, then gives
// way to the other connections. The reference is dead as soon as Drop has run, so each call that
// may drop is followed by a return or by a lookup of the socket.
void TcpHost::Read(Connection& connection) {
    QTcpSocket* socket = connection.socket;
    // Nothing more is taken in while a largest message's worth is already pending, which bounds
    // the memory one sender can fill.
    if (connection.reader.pending() < kMaxMessageBytes + 4) {
        connection.reader.Add(socket->read(kReadPiece).toStdString());
    }
    if (connection.reader.spoiled()) {
        Drop(socket, Text(NetRefusal::TooLarge));
        return;
    }
    int frames = 0;
    for (; frames < kFramesPerTurn; ++frames) {
        const std::optional<std::string> payload = connection.reader.Next();
        if (!payload) {
            break;
        }
        const std::optional<Message> message = DecodeMessage(*payload);
        if (connection.machine == kNoMachine) {
            const Hello* hello = message ? std::get_if<Hello>(&*message) : nullptr;
            if (hello == nullptr) {
                Drop(socket, Text(NetRefusal::NotAMessage));
                return;
            }
            Handshake(connection, *hello);
            // Handshake drops the connection when it refuses it, and its record is then gone.
            if (!connections_.contains(socket)) {
                return;
            }
            continue;
        }
        // A second Hello counts as a bad frame, since the machine already has its number. Bad
        // frames are answered and forgiven until more than kMaxBadFrames come in a row; one good
        // message sets the count back to 0.
        if (!message || std::holds_alternative<Hello>(*message)) {
            if (++connection.badFrames > kMaxBadFrames) {
                Drop(socket, Text(NetRefusal::NotAMessage));
                return;
            }
            SendTo(connection, Refused{Text(NetRefusal::NotAMessage)});
            if (onNotice) {
                onNotice("refused from machine " + std::to_string(connection.machine) + ": " +
                         Text(NetRefusal::NotAMessage));
            }
            continue;
        }
        connection.badFrames = 0;
        if (onMessage) {
            onMessage(connection.machine, *message);
        }
        // The callback may have dismissed this machine, so the record must not be touched before
        // this check.
        if (!connections_.contains(socket)) {
            return;
        }
    }
    if (connection.reader.spoiled()) {
        Drop(socket, Text(NetRefusal::TooLarge));
        return;
    }
    // No new readyRead need come for bytes that have already arrived, so messages left over after
    // a full turn, or bytes left in the socket, would lie there until the sender spoke again.
    if (frames == kFramesPerTurn || socket->bytesAvailable() > 0) {
        ReadLater(connection);
    }
}

// Checks run in the order version, tries, code, token, room, and each failure drops the connection
// with its reason. Seats change only after the last check, so a refused guest leaves the table as
// it was.
void TcpHost::Handshake(Connection& connection, const Hello& hello) {
    if (hello.version != kProtocolVersion) {
        Drop(connection.socket, Text(NetRefusal::WrongVersion));
        return;
    }
    const std::string address = connection.address.toString().toStdString();
    const std::uint64_t now = clockMs_();
    // Asked before the code is compared, so even the right code is refused while the guard holds
    // the address back.
    if (!codeGuard_.MayTry(address, now)) {
        Drop(connection.socket, Text(NetRefusal::TooManyTries));
        return;
    }
    if (!SameCode(NormalizedCode(hello.code), code_)) {
        codeGuard_.Wrong(address, now);
        Drop(connection.socket, Text(NetRefusal::WrongCode));
        return;
    }
    codeGuard_.Right(address);
    // A machine that has gone comes back for its seats by the token it was given: a name is
    // anybody's to say.
    for (auto departed = departed_.begin(); departed != departed_.end(); ++departed) {
        // A Hello without seat names is never taken as a return, and an empty token matches
        // nothing.
        if (hello.seatNames.empty() || hello.token.empty() ||
            !SameCode(hello.token, departed->second.token)) {
            continue;
        }
        connection.deadline.stop();
        connection.machine = departed->first;
        connection.name = departed->second.name;
        // Each return gets a new token of up to 32 hex digits; the old one stops working because
        // its departed entry is erased next. The seats need no change, as they still carry this
        // machine's number.
        connection.token = ToHex(FreshSecret()).substr(0, 32);
        departed_.erase(departed);
        // The Welcome must go out before the callback runs, because a guest ends the connection if
        // anything but a Welcome or a Closing comes first.
        SendTo(connection, Welcome{connection.machine, connection.token, underway_});
        if (onReturned) {
            onReturned(connection.machine);
        }
        return;
    }
    std::vector<int> open;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (SeatPlays(seat, seats_.playerCount) && seats_.seats[seat].open) {
            open.push_back(seat);
        }
    }
    int joined = 0;
    for (const auto& [socket, other] : connections_) {
        joined += other->machine != kNoMachine ? 1 : 0;
    }
    const MachineId machine = FreeMachine();
    // This connection has no number yet and is not in joined; the 1 added stands for the host.
    // With kMaxMachines at 8, a guest is let in while 6 others have joined (7 < 8) and refused
    // when 7 have.
    if (hello.seatNames.size() > open.size() || joined + 1 >= kMaxMachines ||
        machine == kNoMachine) {
        Drop(connection.socket, Text(NetRefusal::TableFull));
        return;
    }
    connection.deadline.stop();
    connection.machine = machine;
    connection.name = hello.machineName;
    // Names fill the open seats in rising order: with seats 2 and 4 open, the first name takes 2
    // and the second 4. An empty name leaves the seat the name it had.
    for (std::size_t i = 0; i < hello.seatNames.size(); ++i) {
        SeatInfo& seat = seats_.seats[open[i]];
        seat.open = false;
        seat.machine = connection.machine;
        seat.name = hello.seatNames[i].empty() ? seat.name : hello.seatNames[i];
        if (!hello.seatSkills.empty()) {
            seat.skill = hello.seatSkills[i];
        }
    }
    connection.token = ToHex(FreshSecret()).substr(0, 32);
    SendTo(connection, Welcome{connection.machine, connection.token, underway_});
    if (onJoined) {
        onJoined(connection.machine);
    }
}

// Hands every seat still open to the computer and sends the seats to all joined machines. No seat
// is open afterwards, so a newcomer with seat names is refused as TableFull, while a spectator or
// a returning machine can still come in.
const Seats& TcpHost::Begin() {
    for (SeatInfo& seat : seats_.seats) {
        if (seat.open) {
            seat.open = false;
            seat.machine = kNoMachine;
            seat.skill = static_cast<std::int32_t>(Skill::Classic);
        }
    }
    Send(kEveryone, seats_);
    GamesBegun();
    return seats_;
}

std::string TcpHost::MachineName(MachineId machine) const {
    for (const auto& [socket, connection] : connections_) {
        if (connection->machine == machine) {
            return connection->name;
        }
    }
    return {};
}

// Queues one message, or discards it if it would take the unsent bytes over kMaxQueuedBytes. From
// then on the connection counts as full and gets nothing more.
void TcpHost::SendTo(Connection& connection, const Message& message) {
    if (connection.full) {
        return;
    }
    const std::string frame = Frame(EncodeMessage(message));
    QTcpSocket* socket = connection.socket;
    if (socket->bytesToWrite() + static_cast<qint64>(frame.size()) > kMaxQueuedBytes) {
        // It reads nothing of what it is sent: let go once the sending under way is over.
        connection.full = true;
        // Send and SendToOthers are looping over connections_ when they call this, and dropping at
        // once would erase the entry under their loop.
        QTimer::singleShot(0, socket, [this, socket] { Drop(socket, Text(NetRefusal::TooSlow)); });
        return;
    }
    bytesSent_ += frame.size();
    socket->write(frame.data(), static_cast<qint64>(frame.size()));
}

void TcpHost::Send(MachineId to, const Message& message) {
    for (auto& [socket, connection] : connections_) {
        // Connections without a handshake are skipped even for kEveryone, so that the Welcome
        // stays the first message a guest gets.
        if (connection->machine != kNoMachine && (to == kEveryone || to == connection->machine)) {
            SendTo(*connection, message);
        }
    }
}

void TcpHost::SendToOthers(MachineId except, const Message& message) {
    for (auto& [socket, connection] : connections_) {
        if (connection->machine != kNoMachine && connection->machine != except) {
            SendTo(*connection, message);
        }
    }
}

// Returns right after the drop, since the erased entry has made the loop's iterator invalid.
void TcpHost::Dismiss(MachineId machine, const std::string& reason) {
    for (auto& [socket, connection] : connections_) {
        if (connection->machine == machine) {
            Drop(socket, reason);
            return;
        }
    }
}

// Takes the connection out of the table, tells the peer the reason if there is one, closes the
// socket and reports the loss of a joined machine. An empty reason means the peer is already gone,
// so no Closing is sent.
void TcpHost::Drop(QTcpSocket* socket, const std::string& reason) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) {
        return;
    }
    // The record is moved out and its entry erased before anything else, so a nested call for the
    // same socket finds nothing, while the name and token stay usable below.
    std::unique_ptr<Connection> connection = std::move(found->second);
    connections_.erase(found);
    if (!reason.empty()) {
        const std::string frame = Frame(EncodeMessage(Closing{reason}));
        socket->write(frame.data(), static_cast<qint64>(frame.size()));
        if (onNotice) {
            onNotice("closed a connection: " + reason);
        }
    }
    // The reason goes out before the socket closes and is deleted.
    socket->disconnect();
    socket->flush();
    if (connection->full) {
        socket->abort();  // what waits for it would never leave
    } else {
        // Qt closes only after the bytes still queued have been written, so the Closing message
        // can leave.
        socket->disconnectFromHost();
    }
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
    if (connection->machine == kNoMachine) {
        return;
    }
    // Only a machine that holds a seat is remembered for a return; a spectator who goes must join
    // anew. The seats keep its number, which also stops FreeMachine from giving it to another.
    const bool seated =
        std::any_of(seats_.seats.begin(), seats_.seats.end(),
                    [&](const SeatInfo& seat) { return seat.machine == connection->machine; });
    if (seated && server_.isListening()) {
        departed_[connection->machine] = Departed{connection->name, connection->token};
    }
    // Called last, when the departure is already recorded, and only for machines that had finished
    // the handshake.
    if (onLeft) {
        onLeft(connection->machine);
    }
}

// Wires the socket but does not connect; the Hello goes out by itself once the connection stands.
// Timeout, error and disconnection all lead to End, where the first to arrive sets the reason.
TcpGuest::TcpGuest(Hello hello) : hello_(std::move(hello)) {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, &socket_,
                     [this] { End(Text(NetRefusal::TooSlow)); });
    QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] {
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const std::string frame = Frame(EncodeMessage(hello_));
        bytesSent_ += frame.size();
        socket_.write(frame.data(), static_cast<qint64>(frame.size()));
    });
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { Read(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_,
                     [this] { End("The connection to the host was lost."); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_, [this] {
        End("The connection to the host was lost: " + socket_.errorString().toStdString());
    });
}

TcpGuest::~TcpGuest() {
    // With the signals cut off, neither the flush nor the closing can call back into a guest that
    // is being destroyed.
    socket_.disconnect();
    deadline_.disconnect();
    // A guest that ends its games at once after its last reveal would otherwise take that reveal
    // with it as it goes.
    Flush(kCloseFlushMs);
    socket_.disconnectFromHost();
}

void TcpGuest::Connect(const QString& host, quint16 port) {
    // One deadline covers both connecting and waiting for the Welcome, which stops it.
    deadline_.start(static_cast<int>(kHandshakeDeadlineMs));
    socket_.connectToHost(host, port);
}

// A guest has only the host to send to, so the addressee is ignored. After End, messages are
// silently discarded.
void TcpGuest::Send(MachineId /*to*/, const Message& message) {
    if (ended_) {
        return;
    }
    const std::string frame = Frame(EncodeMessage(message));
    bytesSent_ += frame.size();
    socket_.write(frame.data(), static_cast<qint64>(frame.size()));
}

// Blocks the calling thread until the queue is empty, the connection is lost or the time is up.
// One wait may write only part of the queue, hence the loop, and each pass gets what is left:
// after 3000 of 10000 ms, the next waits up to 7000.
void TcpGuest::Flush(int waitMs) {
    QElapsedTimer waited;
    waited.start();
    while (socket_.state() == QAbstractSocket::ConnectedState && socket_.bytesToWrite() > 0 &&
           waited.elapsed() < waitMs) {
        socket_.waitForBytesWritten(static_cast<int>(waitMs - waited.elapsed()));
    }
}

void TcpGuest::Read() {
    reader_.Add(socket_.readAll().toStdString());
    while (const std::optional<std::string> payload = reader_.Next()) {
        const std::optional<Message> message = DecodeMessage(*payload);
        if (!message) {
            End("The host sent something that is not a message of this game.");
            return;
        }
        // Looked at before the handshake check, because a host that refuses a guest sends a
        // Closing in place of the Welcome.
        if (const auto* closing = std::get_if<Closing>(&*message)) {
            End(closing->reason);
            return;
        }
        if (machine_ == kNoMachine) {
            const auto* welcome = std::get_if<Welcome>(&*message);
            if (welcome == nullptr) {
                End("The host did not answer as a Tarko table does.");
                return;
            }
            deadline_.stop();
            // Number, token and underway are stored before onWelcome, so the callback can already
            // rely on them.
            machine_ = welcome->machine;
            token_ = welcome->token;
            underway_ = welcome->underway;
            if (onWelcome) {
                onWelcome(machine_);
            }
            continue;
        }
        if (onMessage) {
            onMessage(*message);
        }
        // The callback may have led to End, after which no further message may be delivered.
        if (ended_) {
            return;
        }
    }
    if (reader_.spoiled()) {
        End(Text(NetRefusal::TooLarge));
    }
}

// The flag is set first, so onClosed is called at most once, and the socket's signals are cut off
// before closing so that the guest's own disconnection is not reported as a lost one.
void TcpGuest::End(const std::string& reason) {
    if (ended_) {
        return;
    }
    ended_ = true;
    deadline_.stop();
    socket_.disconnect();
    socket_.disconnectFromHost();
    if (onClosed) {
        onClosed(reason);
    }
}

}  // namespace tarko::net
