// tarko-sim at a table: the host opens it with the seats of --players, machine 0 playing seat 0
// and each joining machine one open seat; when every open seat is taken the games begin, and
// every machine prints the same summary line. The game's own waits stay instant; the network is
// waited for in real time.
//
//   tarko-sim --host [ADDRESS:]PORT [--players P] [--guests N] [--skill LIST] [--games N]
//             [--grace SECONDS]
//   tarko-sim --join HOST:PORT [--name NAME] [--skill SKILL] [--games N] [--keep FILE]
//             [--return FILE]
//   tarko-sim --watch HOST:PORT [--games N]
//
// A machine that drops, or that keeps a die round waiting for ten seconds, is taken as gone (one
// that kept it waiting is told so and let go): the die rounds go on among the machines left, and
// the host says whom it waits for while the gone machine's seats are kept for it (--grace, 60 s
// unless given); after that the host's computer takes them at Classic skill in the game under
// way, on every machine, and the host says so. A joining machine given --return FILE keeps in
// FILE (readable by its owner only) the return token the host gave it; started again with the
// same FILE, it proves with that token that it is the machine that left, and gets its seats back,
// in the grace or after it (played again at the skill it brought, which the host says), with the
// game as it stands; back before the games begin, it waits for them with the others. Its name
// proves nothing: anybody with the code could say it. A watching machine takes no seat: it
// follows the games, its digests compared with the host's, and prints the same summary line; one
// that joins when the games are under way is sent how they have gone and the game as it stands.
//
// When the host leaves in the middle of a game, a joining machine given --keep writes the game as
// it stood at its last turn boundary to FILE, in the saved-game format, says so and exits with
// status 4; the game can go on from that file with every seat played by the computer.
//
// The join code comes from the environment variable TARKO_JOIN_CODE, never from the command line,
// where every user of the machine could read it; a host without one makes one and shows it on
// standard error.
#include "tools/sim/table_play.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/saved_game.h"
#include "net/join_code.h"
#include "net/names.h"
#include "net/net_simulation.h"
#include "net/tcp_carrier.h"
#include "rules/board.h"
#include "tools/sim/table_find.h"

namespace tarko::sim {

namespace {

constexpr int kUsageExit = 2;
constexpr int kTableExit = 3;  // the table could not be played to its end
constexpr int kKeptExit = 4;   // the host left; the game under way is kept in the --keep file
constexpr int kJoinWaitMs = 60000;
constexpr int kFinishWaitMs = 10000;
// The longest a roll waits before the table is given up: the host takes a silent machine as gone
// after kRevealDeadlineMs, so only a table whose host has stopped waits this long.
constexpr qint64 kGiveUpMs = 3 * static_cast<qint64>(net::kRevealDeadlineMs);
constexpr long long kMaxGraceSeconds = 3600;
constexpr std::array<std::string_view, kSkillCount> kSkillNames{"easy", "classic", "strong",
                                                                "expert"};

struct TableLine {
    bool host = false;
    bool watch = false;  // a joining machine that takes no seat
    std::string address = "127.0.0.1";
    quint16 port = 0;
    std::string code;
    int players = 4;
    int guests = -1;  // machines the host waits for; players - 1 unless given
    // Every seat's skill (the host), or in the first place the skill of the one seat a joining
    // machine brings; read from skillList, as given, once the role is known.
    std::array<int, kSeatCount> skills{1, 1, 1, 1};
    std::string skillList;
    std::string name = "Guest";
    std::int64_t games = 1000;
    std::string keep;        // a joining machine: where the game goes when the host leaves
    std::string returnFile;  // a joining machine: where its return token is kept
    std::uint32_t graceMs = net::kGraceMs;
    bool graceGiven = false;
};

/// Says a line on standard error, built like printf's. Names and reasons come from other
/// machines: every control character and direction mark in the line is written escaped, so that
/// nothing they hold can steer the terminal.
[[gnu::format(printf, 1, 2)]] void Note(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list counting;
    va_copy(counting, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text(static_cast<std::size_t>(std::max(size, 0)) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    text.pop_back();
    std::fprintf(stderr, "%s\n", net::PrintableText(text).c_str());
}

std::optional<long long> Number(std::string_view text, long long min, long long max) {
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value < min || value > max ? std::nullopt : std::optional(value);
}

bool TakeAddress(std::string_view text, TableLine& line) {
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        line.address = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    const auto port = Number(text, line.host ? 0 : 1, 65535);
    if (!port || line.address.empty()) {
        return false;
    }
    line.port = static_cast<quint16>(*port);
    return true;
}

/// The skills of `seats` seats from a comma-separated list of exactly that many names.
bool TakeSkills(std::string_view text, int seats, TableLine& line) {
    for (int seat = 0; seat < seats; ++seat) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        const auto known = std::find(kSkillNames.begin(), kSkillNames.end(), name);
        const bool last = seat == seats - 1;
        if (known == kSkillNames.end() || last != (comma == std::string_view::npos)) {
            return false;
        }
        line.skills[seat] = static_cast<int>(known - kSkillNames.begin());
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return true;
}

std::optional<TableLine> ParseTableLine(int argc, char** argv) {
    TableLine line;
    bool where = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if ((flag == "--host" || flag == "--join" || flag == "--watch") && !where) {
            line.host = flag == "--host";
            line.watch = flag == "--watch";
            where = true;
            ok = TakeAddress(value, line);
        } else if (flag == "--code") {
            std::fputs(
                "tarko-sim: the join code is read from TARKO_JOIN_CODE, not from the command "
                "line, where other users could read it\n",
                stderr);
            ok = false;
        } else if (flag == "--players") {
            const auto players = Number(value, 2, 4);
            ok = players.has_value();
            line.players = static_cast<int>(players.value_or(4));
        } else if (flag == "--guests") {
            const auto guests = Number(value, 0, 3);
            ok = guests.has_value();
            line.guests = static_cast<int>(guests.value_or(0));
        } else if (flag == "--skill") {
            line.skillList = std::string(value);
        } else if (flag == "--name") {
            // Cut at whole characters: a name cut inside one is no text the codec can write.
            line.name = net::CutName(value, kMaxNameLength);
            ok = !line.name.empty();
        } else if (flag == "--return") {
            line.returnFile = std::string(value);
            ok = !line.returnFile.empty();
        } else if (flag == "--keep") {
            line.keep = std::string(value);
            ok = !line.keep.empty();
        } else if (flag == "--grace") {
            const auto grace = Number(value, 1, kMaxGraceSeconds);
            ok = grace.has_value();
            line.graceMs = static_cast<std::uint32_t>(grace.value_or(1) * 1000);
            line.graceGiven = true;
        } else if (flag == "--games") {
            const auto games = Number(value, 1, INT64_MAX / 2);
            ok = games.has_value();
            line.games = games.value_or(1);
        } else {
            ok = false;
        }
        if (!ok) {
            return std::nullopt;
        }
    }
    if (!where) {
        return std::nullopt;
    }
    if (line.code.empty()) {
        if (const char* fromEnvironment = std::getenv("TARKO_JOIN_CODE")) {
            line.code = net::NormalizedCode(fromEnvironment);
        }
    }
    // The host gives every seat's skill; a joining machine that of the one seat it brings.
    if (!line.skillList.empty() &&
        (line.watch || !TakeSkills(line.skillList, line.host ? kSeatCount : 1, line))) {
        return std::nullopt;
    }
    if (line.guests < 0) {
        line.guests = line.players - 1;
    }
    if ((!line.host && line.code.empty()) || line.guests > line.players - 1 ||
        (line.host && !line.keep.empty()) || (line.watch && !line.keep.empty()) ||
        ((line.host || line.watch) && !line.returnFile.empty()) ||
        (!line.host && line.graceGiven)) {
        return std::nullopt;
    }
    return line;
}

void PrintSummary(const TableLine& line, int players, const SimulationSummary& summary) {
    std::printf("games %lld players %d seed 0 wins %lld %lld %lld %lld rolls %lld captures %lld\n",
                static_cast<long long>(line.games), players,
                static_cast<long long>(summary.wins[0]), static_cast<long long>(summary.wins[1]),
                static_cast<long long>(summary.wins[2]), static_cast<long long>(summary.wins[3]),
                static_cast<long long>(summary.rolls), static_cast<long long>(summary.captures));
    std::fflush(stdout);
}

/// Says on standard error whom a roll has waited for over a second, and how many seconds the
/// host still gives it; once for each second, not for every wake-up.
void ShowWaiting(net::NetSimulation& sim, qint64 waitedMs, qint64& shownSeconds) {
    const qint64 left = (static_cast<qint64>(net::kRevealDeadlineMs) - waitedMs + 999) / 1000;
    if (waitedMs < 1000 || left == shownSeconds || left <= 0) {
        return;
    }
    shownSeconds = left;
    const std::vector<net::MachineId> gone = sim.session().Gone();
    std::string names;
    for (const net::MachineId machine : sim.session().WaitingFor()) {
        if (std::find(gone.begin(), gone.end(), machine) == gone.end()) {
            names += (names.empty() ? "" : ", ") + sim.session().table().NameOf(machine);
        }
    }
    if (!names.empty()) {
        Note("Waiting for %s... %lld s", names.c_str(), static_cast<long long>(left));
    }
}

/// Runs the games until they end or the table fails (`broken` while the game waits); the carrier
/// works meanwhile, and `idle` is called whenever the carrier has had its turn.
int Play(net::NetSimulation& sim, const std::function<bool()>& broken,
         const std::function<void()>& idle) {
    QElapsedTimer waiting;
    bool isWaiting = false;
    qint64 shownSeconds = -1;
    for (;;) {
        int steps = 0;
        net::NetSimulation::Step step = net::NetSimulation::Step::Advanced;
        while (steps < 1000 && (step = sim.Advance()) == net::NetSimulation::Step::Advanced) {
            ++steps;
        }
        if (step == net::NetSimulation::Step::Finished) {
            return 0;
        }
        if (step == net::NetSimulation::Step::Waiting) {
            // Inputs that arrived before the table broke are played first: it fails only when
            // the game waits for what can no longer come.
            if (broken()) {
                return kTableExit;
            }
            if (!isWaiting || steps > 0) {
                isWaiting = true;
                shownSeconds = -1;
                waiting.start();
            } else {
                ShowWaiting(sim, waiting.elapsed(), shownSeconds);
            }
            if (waiting.elapsed() > kGiveUpMs) {
                Note("tarko-sim: the die round waited too long for a machine");
                return kTableExit;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            isWaiting = false;
            QCoreApplication::processEvents();
        }
        idle();
    }
}

int Host(const TableLine& line) {
    net::Seats seats;
    seats.playerCount = line.players;
    int opened = 0;  // the first seats in play after the host's are open, one per guest
    for (int seat = 0; seat < kSeatCount; ++seat) {
        net::SeatInfo& info = seats.seats[seat];
        info.skill = line.skills[seat];
        info.name = std::string(kDefaultNames[seat]);
        info.machine = seat == 0 ? net::kHost : net::kNoMachine;
        info.open = seat > 0 && SeatPlays(seat, line.players) && opened < line.guests;
        opened += info.open ? 1 : 0;
    }
    const std::string code = line.code.empty() ? net::NewJoinCode() : line.code;
    // Made once every seat is taken; it outlives the carrier, whose callbacks reach it.
    std::unique_ptr<net::NetSimulation> sim;
    net::TcpHost host(seats, code);
    host.onNotice = [](const std::string& text) { Note("tarko-sim: %s", text.c_str()); };
    int present = 0;
    std::set<net::MachineId> away;  // machines that left before the games began
    host.onJoined = [&](net::MachineId machine) {
        ++present;
        const auto& seats = host.seats().seats;
        const auto seat = std::find_if(seats.begin(), seats.end(), [machine](const auto& info) {
            return info.machine == machine;
        });
        if (seat != seats.end()) {
            Note("tarko-sim: %s takes a seat", seat->name.c_str());
        } else {
            Note("tarko-sim: machine %d joins to watch%s", machine,
                 sim ? " the games under way" : "");
            // Taken in as a machine that comes back: the seats now, the game at the next turn.
            if (sim) {
                host.Send(machine, host.seats());
                sim->session().TakeIn(machine);
            }
        }
    };
    host.onLeft = [&](net::MachineId machine) {
        --present;
        Note("tarko-sim: machine %d has left", machine);
        if (sim) {
            sim->session().MachineGone(machine);
        } else {
            away.insert(machine);
        }
    };
    // Back before the games begin, a machine waits for them with the others.
    host.onReturned = [&](net::MachineId machine) {
        ++present;
        away.erase(machine);
        Note("tarko-sim: %s is back", net::Table(host.seats()).NameOf(machine).c_str());
    };
    if (!host.Open(QHostAddress(QString::fromStdString(line.address)), line.port)) {
        Note("tarko-sim: cannot open a table on %s:%u", line.address.c_str(),
             static_cast<unsigned>(line.port));
        return kTableExit;
    }
    Note("table open on port %u", static_cast<unsigned>(host.port()));
    if (line.code.empty()) {
        Note("join code %s", code.c_str());  // the host is meant to show it
    }
    TableAnnouncement announcement(host);  // on the local network while seats are open
    QElapsedTimer joining;
    joining.start();
    while (!host.Full()) {
        if (joining.elapsed() > kJoinWaitMs) {
            Note("tarko-sim: not every seat was taken in time");
            return kTableExit;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        announcement.Update();
    }
    announcement.End();
    Note("every seat taken: the games begin");
    for (int seat = 0; seat < line.players; ++seat) {
        const net::SeatInfo& info = host.seats().seats[seat];
        Note("seat %d: %s, %s", seat, info.name.c_str(),
             kSkillNames[static_cast<std::size_t>(info.skill)].data());
    }
    // Every seat taken: the seats as they stand begin the games on every machine.
    const net::Table table(host.seats());
    host.Send(net::kEveryone, host.seats());
    host.GamesBegun();
    SimulationOptions options;
    options.games = line.games;
    options.players = line.players;
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return static_cast<std::uint32_t>(clock.elapsed()); };
    sim = std::make_unique<net::NetSimulation>(options, net::kHost, table, host);
    net::Session& session = sim->session();
    session.SetGrace(line.graceMs);
    session.Tick(now());
    host.onMessage = [&](net::MachineId from, const net::Message& message) {
        session.Receive(from, message);
    };
    // A machine that has gone keeps its seats for the grace, then the computer plays them at
    // Classic skill until it is back; the host says whom it waits for, once for each second left.
    session.onMachineHandedOver = [&](net::MachineId machine, bool toComputer) {
        const std::string name = table.NameOf(machine);
        if (toComputer) {
            Note("tarko-sim: the computer plays %s's seats", name.c_str());
            return;
        }
        std::string skills;
        for (int seat = 0; seat < line.players; ++seat) {
            if (table.PlayerOf(seat) == machine) {
                const auto skill = static_cast<std::size_t>(table.seats().seats[seat].skill);
                skills += std::string(skills.empty() ? "" : ", ") + kSkillNames[skill].data();
            }
        }
        Note("tarko-sim: %s plays its seats again, %s", name.c_str(), skills.c_str());
    };
    // A machine back for its seats is told the seats, then, at the next turn boundary, the game.
    host.onReturned = [&](net::MachineId machine) {
        ++present;
        Note("tarko-sim: %s is back%s", table.NameOf(machine).c_str(),
             session.HandedOver(machine) ? " and plays its seats again" : "");
        host.Send(machine, host.seats());
        session.MachineBack(machine);
    };
    // Those that left before the games began are gone from the first roll on.
    for (const net::MachineId machine : away) {
        session.MachineGone(machine);
    }
    std::string shownWaiting;
    const int status = Play(
        *sim, [] { return false; },
        [&] {
            session.Tick(now());
            const std::optional<net::GraceWait> wait = session.GraceWaiting(now());
            const std::string text = wait ? "Waiting for " + wait->name + "... " +
                                                std::to_string(wait->secondsLeft) + " s"
                                          : "";
            if (!text.empty() && text != shownWaiting) {
                Note("%s", text.c_str());
            }
            shownWaiting = text;
        });
    if (status == 0) {
        // The last reveals reach everybody before the table closes.
        QElapsedTimer finishing;
        finishing.start();
        while (present > 0 && finishing.elapsed() < kFinishWaitMs) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    host.Close("The host has closed the table.");
    PrintSummary(line, line.players, sim->summary());
    const net::SessionTally& tally = sim->session().tally();
    Note("turns %lld mismatches %lld refusals %lld bytes sent %zu",
         static_cast<long long>(tally.turns), static_cast<long long>(tally.mismatches),
         static_cast<long long>(tally.refusalsSent), host.bytesSent());
    if (tally.mismatchesLetGo > 0) {
        Note("tarko-sim: %lld digests differed from machines that were let go",
             static_cast<long long>(tally.mismatchesLetGo));
    }
    // Only the digests of machines still at the table are the table's.
    return status != 0 ? status : (tally.mismatches == 0 ? 0 : 1);
}

/// Writes `game` to `path` whole or not at all: into a file beside it, then renamed over it.
bool KeepGame(const SavedGame& game, const std::string& path) {
    const std::string text = SaveGameJson(game);
    const std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

/// The return token kept in `path`, empty when there is none.
std::string ReadToken(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    std::array<char, 80> text{};
    const std::size_t read = std::fread(text.data(), 1, text.size() - 1, file);
    std::fclose(file);
    std::string token(text.data(), read);
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) {
        token.pop_back();
    }
    return token;
}

/// Keeps `token` in `path`, readable and writable by its owner only.
bool WriteToken(const std::string& path, const std::string& token) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string text = token + "\n";
    const bool written = ::fchmod(fd, 0600) == 0 &&
                         ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

int Join(const TableLine& line) {
    net::Hello hello;
    hello.code = line.code;
    hello.machineName = line.name;
    if (!line.watch) {
        hello.seatNames = {line.name};
        if (!line.skillList.empty()) {
            hello.seatSkills = {line.skills[0]};
        }
    }
    if (!line.returnFile.empty()) {
        hello.token = ReadToken(line.returnFile);
    }
    net::TcpGuest guest(hello);
    guest.onWelcome = [&](net::MachineId) {
        if (!line.returnFile.empty() && !WriteToken(line.returnFile, guest.token())) {
            Note("tarko-sim: the return token could not be kept in %s", line.returnFile.c_str());
        }
    };
    std::unique_ptr<net::NetSimulation> sim;
    std::optional<std::string> closed;
    int players = 0;
    guest.onClosed = [&](const std::string& reason) { closed = reason; };
    guest.onMessage = [&](const net::Message& message) {
        if (!sim) {
            if (const auto* seats = std::get_if<net::Seats>(&message)) {
                SimulationOptions options;
                options.games = line.games;
                players = seats->playerCount;
                sim = std::make_unique<net::NetSimulation>(
                    options, guest.machine(), net::Table(*seats), guest, guest.underway());
            }
            return;
        }
        sim->session().Receive(net::kHost, message);
    };
    guest.Connect(QString::fromStdString(line.address), line.port);
    QElapsedTimer joining;
    joining.start();
    while (!sim && !closed && joining.elapsed() < kJoinWaitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!sim) {
        Note("tarko-sim: %s", closed.value_or("the games did not begin").c_str());
        return kTableExit;
    }
    QElapsedTimer clock;
    clock.start();
    const int status = Play(
        *sim, [&] { return closed.has_value(); },
        [&] { sim->session().Tick(static_cast<std::uint32_t>(clock.elapsed())); });
    if (status != 0) {
        Note("tarko-sim: %s", closed.value_or("the table failed").c_str());
        if (closed && !line.keep.empty()) {
            const std::optional<SavedGame> game = sim->CaptureGame();
            if (!game) {
                Note("tarko-sim: no game was under way to keep");
            } else if (KeepGame(*game, line.keep)) {
                Note("tarko-sim: the game under way is kept in %s", line.keep.c_str());
                return kKeptExit;
            } else {
                Note("tarko-sim: the game could not be written to %s", line.keep.c_str());
            }
        }
        return status;
    }
    PrintSummary(line, players, sim->summary());
    Note("turns %lld bytes sent %zu", static_cast<long long>(sim->session().tally().turns),
         guest.bytesSent());
    return 0;
}

}  // namespace

bool WantsTable(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--host" || flag == "--join" || flag == "--watch") {
            return true;
        }
    }
    return false;
}

int PlayAtTable(int argc, char** argv) {
    const std::optional<TableLine> line = ParseTableLine(argc, argv);
    if (!line) {
        std::fputs(
            "usage: tarko-sim --host [ADDRESS:]PORT [--players P] [--guests N] [--skill LIST]\n"
            "                 [--games N] [--grace SECONDS]\n"
            "       tarko-sim --join HOST:PORT [--name NAME] [--skill SKILL] [--games N]\n"
            "                 [--keep FILE] [--return FILE]\n"
            "       tarko-sim --watch HOST:PORT [--games N]\n"
            "       tarko-sim --find SECONDS\n"
            "  a joining machine's --skill (easy, classic, strong or expert) is that of the seat "
            "it takes\n"
            "  a machine that drops keeps its seats for the grace (60 s unless given);\n"
            "  started again with the same --return FILE (where the host's return token\n"
            "  is kept), it gets them back\n"
            "  the join code is given in the environment variable TARKO_JOIN_CODE (a host\n"
            "  without one makes one); a joining or watching machine needs it\n"
            "  a host announces its table on the local network (DNS-SD, through a running\n"
            "  avahi-daemon) until every seat is taken; --find lists the tables announced\n",
            stderr);
        return kUsageExit;
    }
    int qtArgc = 1;
    QCoreApplication application(qtArgc, argv);
    // The wake-up of a machine that waits: deadlines are looked at even when nothing arrives.
    QTimer wakeUp;
    wakeUp.start(200);
    return line->host ? Host(*line) : Join(*line);
}

}  // namespace tarko::sim
