// Finding tables on the local network: a host announces its open table by DNS-SD (service type
// _tarko._tcp) through the avahi daemon, and a joining machine browses for the tables announced.
// Everything runs on the Qt event loop of the thread that makes the announcer or the finder (a
// QCoreApplication must exist); the callbacks come from that loop. Without a running avahi daemon
// Start says so with false and nothing else changes: a table can still be joined by its address and
// port. When the daemon goes away later, both wait for it to come back and then announce or browse
// again by themselves.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace tarko::net {

/// A table found on the network, every field checked: a plain name, a host name, a numeric
/// address (IPv4, or IPv6 with its interface when link-local), a port other than 0, the open seats
/// (0 to 3) and the protocol version the host speaks (compare with kProtocolVersion).
struct FoundTable {
    QString name;
    QString host;
    QString address;
    quint16 port = 0;
    int openSeats = 0;
    int protocol = 0;
    friend bool operator==(const FoundTable&, const FoundTable&) = default;
};

/// Announces one table while it is open.
class TableAnnouncer {
public:
    TableAnnouncer();
    ~TableAnnouncer();
    TableAnnouncer(const TableAnnouncer&) = delete;
    TableAnnouncer& operator=(const TableAnnouncer&) = delete;

    /// Announces the table `tableName` (control characters become spaces, cut to 63 bytes of
    /// UTF-8) listening on `port` with `openSeats` open; replaces what was announced before.
    /// False when no avahi daemon answers, or the name is empty or the port 0: nothing is
    /// announced then.
    bool Start(const QString& tableName, quint16 port, int openSeats);
    /// Changes the open seats announced (0 to 3); nothing when not started.
    void SetOpenSeats(int openSeats);
    /// Withdraws the announcement at once.
    void Stop();

    /// The name the table is announced under: another one ("Name #2") when the first was taken.
    QString name() const;
    /// Whether the network has accepted the name (it is visible to browsers).
    bool established() const;

    /// What happened, in plain words for the log: announced, renamed, daemon gone. It must not
    /// stop or destroy the announcer.
    std::function<void(const QString&)> onNotice;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// Browses for the tables announced on the local network.
class TableFinder {
public:
    TableFinder();
    ~TableFinder();
    TableFinder(const TableFinder&) = delete;
    TableFinder& operator=(const TableFinder&) = delete;

    /// Begins to browse; false when no avahi daemon answers.
    bool Start();
    /// Ends browsing and forgets the tables found (onChanged is not called).
    void Stop();

    /// The tables found, one per name, sorted by name. An announcement whose records are not
    /// well-formed is left out.
    const std::vector<FoundTable>& tables() const;

    /// The tables found have changed; called from the event loop, so it may stop or destroy the
    /// finder.
    std::function<void()> onChanged;
    /// What happened, in plain words for the log; it must not stop or destroy the finder.
    std::function<void(const QString&)> onNotice;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tarko::net
