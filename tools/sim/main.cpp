// tarko-sim: plays games between computer seats without a window and prints what happened.
//
//   tarko-sim [--games N] [--players P] [--seed S] [--skill LIST] [--log] [--resume-check]
//   tarko-sim --host ... | --join ...   (tools/sim/table_play.cpp)
//   tarko-sim --find SECONDS            (tools/sim/table_find.cpp)
//   tarko-sim --help                    every mode, one line each
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/simulation.h"
#if TARKO_SIM_RECORD
#include "tools/sim/sim_record.h"
#endif
#if TARKO_SIM_TABLE
#include "tools/sim/table_find.h"
#include "tools/sim/table_play.h"
#endif

namespace {

// Picks the mode the command line asks for and runs it: help, finding tables, play at a table, or
// a simulation in this process. For a simulation the arguments become a CommandLine, whose options
// go to RunSimulation together with one receiver of events, which may be the printer, a plain
// SimulationEvents or the recorder wrapped around either. The summary that comes back is printed
// at the end. Results go to standard output, while timings, errors and the usage text go to
// standard error. A simulation exits with 2 when its command line is refused and with 1 when
// recording or the resume check fails.
constexpr int kUsageExit = 2;

void PrintUsage() {
    std::fputs(
        "usage: tarko-sim [--games N] [--players P] [--seed S] [--skill LIST] [--log]\n"
        "                 [--resume-check] [--record FILE]\n"
        "  --games N    games to play, a positive integer (default 1000)\n"
        "  --players P  players per game, 2 to 4 (default 4)\n"
        "  --seed S     seed of the first roll, 0 to 4294967295 (default 1)\n"
        "  --skill LIST each seat's skill, four of easy, classic, strong, expert separated\n"
        "               by commas (default all classic); adds a line of win shares\n"
        "  --log        print every game, roll, move, capture, pass and win\n"
        "  --resume-check  save the game at every turn boundary, read it back into a new\n"
        "               game and play on from there; the summary stays the same\n"
        "  --record FILE   add every game to the record file FILE (SQLite), as the\n"
        "               program records its games; made when missing\n",
        stderr);
}

// --help: every mode on a line of its own, then the simulation's options.
void PrintHelp() {
    std::fputs(
        "usage: tarko-sim [MODE] [OPTIONS]\n"
        "modes:\n"
        "  (none)               simulate games between computer seats and print a summary\n"
        "  --resume-check       simulate, saving and resuming the game at every turn boundary\n"
        "  --record FILE        simulate, adding every game to the record file FILE (SQLite)\n"
        "  --host [ADDRESS:]PORT  open a table for other machines and play its computer seats\n"
        "  --guests N           with --host: the number of machines to wait for before starting\n"
        "  --join HOST:PORT     take a seat at a table (join code in TARKO_JOIN_CODE)\n"
        "  --watch HOST:PORT    watch a table's games (join code in TARKO_JOIN_CODE)\n"
        "  --find SECONDS       list the tables announced on the local network\n"
        "  --help               print this help\n"
        "simulation options:\n"
        "  --games N    games to play, a positive integer (default 1000)\n"
        "  --players P  players per game, 2 to 4 (default 4)\n"
        "  --seed S     seed of the first roll, 0 to 4294967295 (default 1)\n"
        "  --skill LIST each seat's skill, four of easy, classic, strong separated by commas\n"
        "  --log        print every game, roll, move, capture, pass and win\n"
        "a wrong command line prints the options of its mode to standard error\n",
        stdout);
}

/// Whether the command line asks for `flag`.
bool Asks(int argc, char** argv, std::string_view flag) {
    // Starts at 1 to pass over the program's own name. Position does not matter, so a flag
    // standing where another option expects its value counts too: `--record --help` prints the
    // help.
    for (int i = 1; i < argc; ++i) {
        if (flag == argv[i]) {
            return true;
        }
    }
    return false;
}

/// The value of a text of decimal digits, or nothing when it is not one or exceeds `max`.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
    // Without this test an empty text would run through no digits and come back as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so `value` never wraps. The first half keeps `max - digit`
        // from going below zero in unsigned arithmetic. With max 4294967295 and value 429496729, a
        // final 5 gives the limit 429496729 and passes, while a 6 gives 429496728 and is refused.
        // Leading zeros are accepted: "04" is 4 even with max 4.
        if (digit > max || value > (max - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// A name's place here is the number of its tarko::Skill: ParseSkills casts the index to the enum
// and PrintShares casts it back, so the order must match the enum's. The views cover whole string
// literals, so data() ends in a zero byte and can be given to printf.
constexpr std::array<std::string_view, tarko::kSkillCount> kSkillNames{"easy", "classic", "strong",
                                                                       "expert"};

/// The four skills of a comma-separated list such as "strong,classic,classic,classic", or nothing
/// when it is not exactly four known names.
std::optional<std::array<tarko::Skill, tarko::kSeatCount>> ParseSkills(std::string_view text) {
    std::array<tarko::Skill, tarko::kSeatCount> skills{};
    for (int seat = 0; seat < tarko::kSeatCount; ++seat) {
        const std::size_t comma = text.find(',');
        // Without a comma the position is npos, and substr then yields all the text that is left.
        const std::string_view name = text.substr(0, comma);
        bool known = false;
        for (int s = 0; s < tarko::kSkillCount; ++s) {
            if (name == kSkillNames[s]) {
                skills[seat] = static_cast<tarko::Skill>(s);
                known = true;
            }
        }
        const bool last = seat == tarko::kSeatCount - 1;
        // A comma must follow each name except the last. "strong,classic" fails at the second
        // seat, which finds no comma, and a fifth name fails at the fourth seat, which finds one.
        if (!known || last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        // On the last seat `comma` is npos and adding 1 would wrap to 0, so the size of the text
        // is used instead.
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return skills;
}

/// The 95 % Wilson score interval of a share of `wins` in `games`, as two fractions.
std::array<double, 2> WilsonInterval(std::int64_t wins, std::int64_t games) {
    constexpr double kZ = 1.959964;  // the normal quantile of 97.5 %
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    // The middle is drawn from the plain share towards one half, more strongly the fewer the
    // games. `games` must not be 0, which TakeValue ensures for a given --games. For 250 wins in
    // 1000 games the middle is about 0.2510 and the half width below about 0.0268, giving 22.42 %
    // to 27.78 %.
    const double centre = (p + kZ * kZ / (2 * n)) / (1 + kZ * kZ / n);
    // The second term under the root keeps some width when `p` is 0 or 1, where the first term
    // vanishes.
    const double half = kZ / (1 + kZ * kZ / n) * std::sqrt(p * (1 - p) / n + kZ * kZ / (4 * n * n));
    return {centre - half, centre + half};
}

/// The line of win shares: each seat's skill, then its share of the games with the 95 % interval,
/// or "-" for a seat that does not play.
void PrintShares(const tarko::SimulationOptions& options, const tarko::SimulationSummary& summary) {
    std::printf("shares");
    for (int seat = 0; seat < tarko::kSeatCount; ++seat) {
        std::printf(" %s", kSkillNames[static_cast<int>(options.skills[seat])].data());
        // A seat that sits out still gets its skill and a dash, so the line has an entry for each
        // seat and a reader can count on their order.
        if (!tarko::SeatPlays(seat, options.players)) {
            std::printf(" -");
            continue;
        }
        const auto [low, high] = WilsonInterval(summary.wins[seat], options.games);
        std::printf(
            " %.2f%% [%.2f%%, %.2f%%]",
            100.0 * static_cast<double>(summary.wins[seat]) / static_cast<double>(options.games),
            100.0 * low, 100.0 * high);
    }
    std::printf("\n");
}

/// Prints each event as one line of decimal integers.
class EventPrinter final : public tarko::SimulationEvents {
public:
    explicit EventPrinter(int players) : players_(players) {}

    void GameBegun(int firstSeat) override {
        // The number is counted here, as the event carries only the first seat. Incrementing
        // before printing makes the first game number 1.
        std::printf("game %lld players %d first %d\n", static_cast<long long>(++game_), players_,
                    firstSeat);
    }
    void Rolled(int seat, int dieValue) override { std::printf("roll %d %d\n", seat, dieValue); }
    void Moved(int seat, int marble, int fromHole, int toHole) override {
        std::printf("move %d %d %d %d\n", seat, marble, fromHole, toHole);
    }
    void Captured(int marble, int toHole) override {
        std::printf("capture %d %d\n", marble, toHole);
    }
    void Passed(int seat) override { std::printf("pass %d\n", seat); }
    void Won(int seat) override { std::printf("win %d\n", seat); }
    void Unfinished(std::int64_t game) override {
        std::printf("unfinished %lld\n", static_cast<long long>(game));
    }

private:
    int players_;
    std::int64_t game_ = 0;
};

/// The command line as the simulator takes it.
struct CommandLine {
    tarko::SimulationOptions options;
    bool log = false;
    std::string record;   // --record FILE: add every game to this record file
    bool shares = false;  // --skill was given: print each seat's win share as well
};

/// Takes one option's value into `line`; false when the value is not acceptable.
bool TakeValue(std::string_view flag, std::string_view text, CommandLine& line) {
    tarko::SimulationOptions& options = line.options;
    if (flag == "--games") {
        // The limit is that of the signed type, so the cast below cannot turn a large count
        // negative.
        const auto games = ParseNumber(text, INT64_MAX);
        if (!games || *games == 0) {
            return false;
        }
        options.games = static_cast<std::int64_t>(*games);
    } else if (flag == "--players") {
        // The limit 4 is applied while parsing, which leaves only 0 and 1 to be refused here.
        const auto players = ParseNumber(text, 4);
        if (!players || *players < 2) {
            return false;
        }
        options.players = static_cast<int>(*players);
    } else if (flag == "--skill") {
        const auto skills = ParseSkills(text);
        if (!skills) {
            return false;
        }
        options.skills = *skills;
        line.shares = true;
    } else {
        // Reached for --seed alone, because ParseCommandLine lets through just the four flags
        // handled here. A flag added there needs its own branch before this one, or its value
        // would be taken as the seed.
        const auto seed = ParseNumber(text, UINT32_MAX);
        if (!seed) {
            return false;
        }
        options.seed = static_cast<std::uint32_t>(*seed);
    }
    return true;
}

/// The command line, or nothing when it is not one the simulator takes.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv) {
    // Options that are not given keep the defaults of these structures. When one is given twice,
    // the later value replaces the earlier.
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--log") {
            line.log = true;
            continue;
        }
        if (flag == "--resume-check") {
            line.options.resumeCheck = true;
            continue;
        }
        if (flag == "--record") {
            // An empty file name is refused because main reads an empty `record` as "--record was
            // not given" and would quietly play without recording.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return std::nullopt;
            }
            line.record = argv[++i];
            continue;
        }
        // Checked before a value is looked for, so an unknown word is refused wherever it stands
        // and TakeValue sees known flags only.
        if (flag != "--games" && flag != "--players" && flag != "--seed" && flag != "--skill") {
            return std::nullopt;
        }
        // The test for a missing value must come first: `++i` then steps onto an argument that
        // exists, and the loop's own increment moves past it.
        if (i + 1 >= argc || !TakeValue(flag, argv[++i], line)) {
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    // Looked for before anything else, so help is printed even when the rest of the command line
    // is wrong.
    if (Asks(argc, argv, "--help")) {
        PrintHelp();
        return 0;
    }
#if TARKO_SIM_TABLE
    // A joining or watching machine needs the table's code, and takes it only from the
    // environment, so that it shows up in no list of processes.
    for (const char* flag : {"--join", "--watch"}) {
        const char* code = std::getenv("TARKO_JOIN_CODE");
        // A variable that is set but empty counts as missing. With --host on the line the check is
        // left out, since a host without a code makes one.
        if (Asks(argc, argv, flag) && !Asks(argc, argv, "--host") &&
            (code == nullptr || *code == '\0')) {
            std::fprintf(stderr,
                         "tarko-sim: %s needs the table's join code in the environment variable "
                         "TARKO_JOIN_CODE, which is not set\n",
                         flag);
            return kUsageExit;
        }
    }
    // These modes have to be taken out before ParseCommandLine, which knows none of their flags
    // and would answer with the simulator's usage text.
    if (tarko::sim::WantsFind(argc, argv)) {
        return tarko::sim::FindTables(argc, argv);
    }
    if (tarko::sim::WantsTable(argc, argv)) {
        return tarko::sim::PlayAtTable(argc, argv);
    }
#endif
    const std::optional<CommandLine> line = ParseCommandLine(argc, argv);
    if (!line) {
        PrintUsage();
        return kUsageExit;
    }
    const tarko::SimulationOptions& options = line->options;

    // Static because standard output is flushed once more after main returns, when a local array
    // would be gone. setvbuf has to come before the first output to the stream. With 64 KiB of
    // full buffering, --log does not cost a write for each line.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    EventPrinter printer(options.players);
    tarko::SimulationEvents quiet;
    tarko::SimulationEvents& told =
        line->log ? static_cast<tarko::SimulationEvents&>(printer) : quiet;
#if TARKO_SIM_RECORD
    // Wraps the receiver chosen above, so --log and --record work together: the recorder takes its
    // figures and passes the events on to the printer.
    sim::RecordingEvents recorder(told);
    std::string recordError;
    // Opened before the first game, so a file that cannot be written stops the program before time
    // is spent on playing.
    if (!line->record.empty() && !recorder.Open(line->record, recordError)) {
        std::fprintf(stderr, "tarko-sim: cannot record in %s: %s\n", line->record.c_str(),
                     recordError.c_str());
        return 1;
    }
    tarko::SimulationEvents& events =
        line->record.empty() ? told : static_cast<tarko::SimulationEvents&>(recorder);
#else
    // The parser accepts --record in every build. Refusing it here tells the user why, instead of
    // playing games that are not recorded.
    if (!line->record.empty()) {
        std::fprintf(stderr, "tarko-sim: --record needs the desktop build (Qt SQL)\n");
        return kUsageExit;
    }
    tarko::SimulationEvents& events = told;
#endif
    // A steady clock, as a change of the system time during the run must not alter the measured
    // span. The span ends before Close writes the last games.
    const auto start = std::chrono::steady_clock::now();
    const tarko::SimulationSummary summary = tarko::RunSimulation(options, events);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
#if TARKO_SIM_RECORD
    // Close writes the games still held, so it must follow the run. On failure the program ends
    // here, without the summary line.
    if (!line->record.empty() && !recorder.Close(recordError)) {
        std::fprintf(stderr, "tarko-sim: some games were not recorded: %s\n", recordError.c_str());
        return 1;
    }
#endif

    // Four win counts are printed whatever the number of players, which keeps the fields in the
    // same places. The casts make the 64-bit counts match %lld on platforms where std::int64_t is
    // a long.
    std::printf("games %lld players %d seed %u wins %lld %lld %lld %lld rolls %lld captures %lld\n",
                static_cast<long long>(options.games), options.players,
                static_cast<unsigned>(options.seed), static_cast<long long>(summary.wins[0]),
                static_cast<long long>(summary.wins[1]), static_cast<long long>(summary.wins[2]),
                static_cast<long long>(summary.wins[3]), static_cast<long long>(summary.rolls),
                static_cast<long long>(summary.captures));
    if (line->shares) {
        PrintShares(options, summary);
    }
    // Standard output is buffered and standard error is not, so without this flush the timing
    // could appear ahead of the summary on a terminal.
    std::fflush(stdout);
    const double seconds = elapsed.count();
    std::fprintf(stderr, "elapsed %.3f s, %.0f games per second\n", seconds,
                 seconds > 0 ? static_cast<double>(options.games) / seconds : 0.0);
    if (options.resumeCheck) {
        std::fprintf(stderr, "resume check: %lld turn boundaries saved and resumed, %lld failed\n",
                     static_cast<long long>(summary.resumes),
                     static_cast<long long>(summary.resumeFailures));
        // The status makes a failed resume visible to a script, after the summary and the counts
        // have been printed.
        if (summary.resumeFailures > 0) {
            return 1;
        }
    }
    return 0;
}
