// The table's carrier on the local network: framed messages over TCP through Qt Network. The
// host listens only while its table is open, holds a bounded number of connections that have not
// finished their handshake (fewer for each address), gives each a deadline for its handshake,
// slows down wrong join codes from an address, and checks the version and the join code before a
// machine takes a seat. Nothing read from a socket goes further before the codec has checked it;
// each connection is read a bounded piece at a time, in turn with the others.
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/join_code.h"
#include "net/messages.h"
#include "net/session.h"
#include "net/table.h"

namespace tarko::net {

/// Connections whose handshake is under way, at most, and at most from one address: past that
/// the one waiting longest (of that address, or of the address with the most) is let go. Machines
/// that have taken their place count apart, up to kMaxMachines.
inline constexpr int kMaxHandshakes = 16;
inline constexpr int kMaxHandshakesPerAddress = 4;
/// Bytes read from one connection before the others have their turn, and frames taken from it.
inline constexpr qint64 kReadPiece = 64 * 1024;
inline constexpr int kFramesPerTurn = 64;
/// Bytes waiting to go to one machine, at most: a machine that does not read what it is sent is
/// let go once this much waits for it.
inline constexpr qint64 kMaxQueuedBytes = 1024 * 1024;
/// Frames in a row that are no message of the table before their sender is let go.
inline constexpr int kMaxBadFrames = 8;

/// The host's side: the seats it offers and the machines that took them.
class TcpHost final : public Link {
public:
    /// A table with `seats` (open ones marked open) and `code`. `clockMs`, when given, is the
    /// time in milliseconds by which wrong codes are slowed down (the platform's clock otherwise).
    TcpHost(const Seats& seats, std::string code, std::function<std::uint64_t()> clockMs = {});
    ~TcpHost() override;

    /// Opens the table on `address` and `port` (0: any free port); false when it cannot listen.
    bool Open(const QHostAddress& address, quint16 port);
    /// Closes the table: no more listening, every connection closed with `reason`.
    void Close(const std::string& reason);
    quint16 port() const;

    /// The seats, the machines that took open ones filled in (with the skills they asked for).
    const Seats& seats() const { return seats_; }
    /// Whether every open seat has been taken.
    bool Full() const;
    /// The games have begun: a machine taken from now on (one back for its seats, or one that
    /// watches) is welcomed to games under way, which reach it as a snapshot. Before, a machine
    /// back for its seats waits for the games to begin as any other.
    void GamesBegun() { underway_ = true; }
    /// The games begin: the seats nobody has taken go to the computer at Classic skill, and every
    /// machine is told the seats as they now stand (no open seat is left to take).
    const Seats& Begin();
    /// The name `machine` joined under, empty when it is not connected.
    std::string MachineName(MachineId machine) const;

    void Send(MachineId to, const Message& message) override;
    void SendToOthers(MachineId except, const Message& message) override;
    void Dismiss(MachineId machine, const std::string& reason) override;
    std::size_t bytesSent() const { return bytesSent_; }

    /// A machine's message after its handshake.
    std::function<void(MachineId, const Message&)> onMessage;
    /// A machine has taken its seats, or has gone.
    std::function<void(MachineId)> onJoined;
    std::function<void(MachineId)> onLeft;
    /// A machine that had gone is back for its seats: it gave the return token it was welcomed
    /// with. Its name proves nothing: whoever has the code could say it.
    std::function<void(MachineId)> onReturned;
    /// Something was refused or closed, in plain words, for the log.
    std::function<void(const std::string&)> onNotice;

private:
    struct Connection;
    void Accept();
    void MakeRoomFor(const QHostAddress& address);
    MachineId FreeMachine() const;
    void Read(Connection& connection);
    void ReadLater(Connection& connection);
    void Handshake(Connection& connection, const Hello& hello);
    void SendTo(Connection& connection, const Message& message);
    void Drop(QTcpSocket* socket, const std::string& reason);

    QTcpServer server_;
    Seats seats_;
    std::string code_;
    std::function<std::uint64_t()> clockMs_;
    QElapsedTimer clock_;
    CodeGuard codeGuard_;
    std::uint64_t accepted_ = 0;  // connections taken so far, to tell the oldest
    struct Departed {
        std::string name;
        std::string token;
    };
    std::map<MachineId, Departed> departed_;  // machines that have gone, their seats kept
    std::map<QTcpSocket*, std::unique_ptr<Connection>> connections_;
    std::size_t bytesSent_ = 0;
    bool underway_ = false;
};

/// A joining machine's side.
class TcpGuest final : public Link {
public:
    explicit TcpGuest(Hello hello);
    /// Waits a bounded time for what is queued to leave, then closes the connection.
    ~TcpGuest() override;

    /// Connects to the host and says Hello.
    void Connect(const QString& host, quint16 port);
    MachineId machine() const { return machine_; }
    /// Whether the host welcomed this machine back to games under way.
    bool underway() const { return underway_; }
    /// The token the host gave this machine to come back with, once welcomed.
    const std::string& token() const { return token_; }

    void Send(MachineId to, const Message& message) override;
    std::size_t bytesSent() const { return bytesSent_; }
    /// Waits up to `waitMs` for everything sent to leave this machine (the destructor does so too).
    void Flush(int waitMs);

    /// The host's messages after its Welcome.
    std::function<void(const Message&)> onMessage;
    /// The host took this machine.
    std::function<void(MachineId)> onWelcome;
    /// The connection ended, for `reason` in plain words.
    std::function<void(const std::string&)> onClosed;

private:
    void Read();
    void End(const std::string& reason);

    QTcpSocket socket_;
    QTimer deadline_;
    FrameReader reader_;
    Hello hello_;
    MachineId machine_ = kNoMachine;
    std::string token_;
    bool underway_ = false;
    bool ended_ = false;
    std::size_t bytesSent_ = 0;
};

}  // namespace tarko::net
