// tarko-sim and the tables on the local network: a host announces its table while seats are open,
// and --find lists the tables announced.
#pragma once

#include <memory>

namespace tarko::net {
class TcpHost;
class TableAnnouncer;
}  // namespace tarko::net

namespace tarko::sim {

/// Whether the command line asks to find tables (--find).
bool WantsFind(int argc, char** argv);

/// Browses for tables for the seconds of `--find SECONDS` (1 to 600), says on standard error as
/// they come and go, then prints one line per table found; returns the exit status (3 when there
/// is no avahi daemon to ask).
int FindTables(int argc, char** argv);

/// Announces a host's table while it is open, under the name "tarko-sim on HOST", and says on
/// standard error what becomes of the announcement. Without an avahi daemon it says so once and
/// the table is played as before.
class TableAnnouncement {
public:
    explicit TableAnnouncement(const net::TcpHost& host);
    ~TableAnnouncement();
    /// Announces the seats still open now.
    void Update();
    /// Withdraws the announcement: the table no longer takes machines.
    void End();

private:
    const net::TcpHost& host_;
    std::unique_ptr<net::TableAnnouncer> announcer_;
};

}  // namespace tarko::sim
