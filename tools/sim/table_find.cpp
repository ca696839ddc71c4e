// tarko-sim and the tables on the local network.
//
//   tarko-sim --find SECONDS
//
// prints, after browsing for SECONDS, one line per table announced:
//
//   table ADDRESS:PORT open SEATS protocol VERSION host HOST name NAME
//
// the name last, as it may hold spaces. While it browses it says on standard error which tables
// come, change and go.
#include "tools/sim/table_find.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "net/discovery.h"
#include "net/names.h"
#include "net/tcp_carrier.h"

namespace tarko::sim {

namespace {

constexpr int kUsageExit = 2;
constexpr int kUnavailableExit = 3;
constexpr int kMaxFindSeconds = 600;

std::string Line(const net::FoundTable& table) {
    // An IPv6 address is bracketed before its port. The names are the announcing machine's own:
    // their control characters and direction marks are printed escaped.
    const QString address = table.address.contains(':') ? "[" + table.address + "]" : table.address;
    return net::PrintableText(QStringLiteral("%1:%2 open %3 protocol %4 host %5 name %6")
                                  .arg(address)
                                  .arg(table.port)
                                  .arg(table.openSeats)
                                  .arg(table.protocol)
                                  .arg(table.host, table.name)
                                  .toStdString());
}

void Say(const QString& text) {
    std::fprintf(stderr, "tarko-sim: %s\n", qPrintable(text));
}

/// Says on standard error how `now` differs from `before`, table by table.
void SayChanges(const std::vector<net::FoundTable>& before,
                const std::vector<net::FoundTable>& now) {
    const auto named = [](const std::vector<net::FoundTable>& tables, const QString& name) {
        return std::find_if(tables.begin(), tables.end(),
                            [&](const net::FoundTable& t) { return t.name == name; });
    };
    for (const net::FoundTable& table : before) {
        if (named(now, table.name) == now.end()) {
            std::fprintf(stderr, "table gone: %s\n",
                         net::PrintableText(table.name.toStdString()).c_str());
        }
    }
    for (const net::FoundTable& table : now) {
        const auto old = named(before, table.name);
        if (old == before.end()) {
            std::fprintf(stderr, "table found: %s\n", Line(table).c_str());
        } else if (!(*old == table)) {
            std::fprintf(stderr, "table changed: %s\n", Line(table).c_str());
        }
    }
}

/// The open seats of `host`'s table: those no machine has taken yet.
int OpenSeats(const net::TcpHost& host) {
    const auto& seats = host.seats().seats;
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const auto& seat) {
        return seat.open && seat.machine == net::kNoMachine;
    }));
}

}  // namespace

bool WantsFind(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == "--find";
}

int FindTables(int argc, char** argv) {
    long seconds = 0;
    if (argc == 3) {
        const std::string_view text = argv[2];
        if (!text.empty() && text.size() <= 3 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            seconds = std::stol(std::string(text));
        }
    }
    if (seconds < 1 || seconds > kMaxFindSeconds) {
        std::fputs(
            "usage: tarko-sim --find SECONDS\n"
            "  lists the tables announced on the local network after browsing for\n"
            "  SECONDS (1 to 600); needs a running avahi-daemon\n",
            stderr);
        return kUsageExit;
    }
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    net::TableFinder finder;
    std::vector<net::FoundTable> shown;
    finder.onNotice = Say;
    finder.onChanged = [&] {
        SayChanges(shown, finder.tables());
        shown = finder.tables();
    };
    if (!finder.Start()) {
        Say(QStringLiteral("no avahi daemon answers: tables cannot be found"));
        return kUnavailableExit;
    }
    QTimer::singleShot(static_cast<int>(seconds * 1000), &application, &QCoreApplication::quit);
    application.exec();
    for (const net::FoundTable& table : finder.tables()) {
        std::printf("table %s\n", Line(table).c_str());
    }
    std::fprintf(stderr, "%zu tables found\n", finder.tables().size());
    return 0;
}

TableAnnouncement::TableAnnouncement(const net::TcpHost& host)
    : host_(host), announcer_(std::make_unique<net::TableAnnouncer>()) {
    announcer_->onNotice = Say;
    const QString name = QStringLiteral("tarko-sim on %1").arg(QSysInfo::machineHostName());
    if (!announcer_->Start(name, host_.port(), OpenSeats(host_))) {
        Say(QStringLiteral("no avahi daemon answers: the table is not announced"));
    }
}

TableAnnouncement::~TableAnnouncement() = default;

void TableAnnouncement::Update() {
    announcer_->SetOpenSeats(OpenSeats(host_));
}

void TableAnnouncement::End() {
    announcer_->Stop();
}

}  // namespace tarko::sim
