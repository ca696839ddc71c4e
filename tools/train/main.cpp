// tarko-train: teaches Expert's network by self-play and writes its weights as a C++ array.
//
//   tarko-train [--games N] [--seed S] [--every N] [--check-games N] [--out FILE]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tools/train/td_trainer.h"

namespace {

constexpr int kUsageExit = 2;
// The learning curve's matches run on a die of their own, apart from the training's.
constexpr std::uint32_t kCheckSeedOffset = 0x9e3779b9U;

void PrintUsage() {
    std::fputs(
        "usage: tarko-train [--games N] [--seed S] [--every N] [--check-games N] [--out FILE]\n"
        "  --games N        games of training (default 200000)\n"
        "  --seed S         seed of the first weights and the die (default 1)\n"
        "  --every N        measure the network every N games (default 10000)\n"
        "  --check-games N  games of each measurement against three Classic (default 1000)\n"
        "  --out FILE       write the weights here as a C++ initialiser list\n",
        stderr);
}

// Accepts decimal digits only, so a sign, a space or an empty text gives nullopt. "120" builds up
// as 1, 12, 120.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
    // Twelve digits stay below 10^12, so the sum below cannot overflow and callers can cast the
    // result to int64_t without loss.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// Replaces whatever the file held. Returns false if it cannot be opened or closed; the command
// goes into the header so the run can be repeated.
bool WriteWeights(const std::string& path, const tarko::ExpertNet& net,
                  const std::string& command) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return false;
    std::fprintf(file,
                 "// Expert's network, %d inputs, %d hidden units, one output; written by\n"
                 "//   %s\n"
                 "// First-layer weights input by input, hidden biases, output weights, output "
                 "bias.\n",
                 tarko::kExpertInputs, tarko::kExpertHidden, command.c_str());
    const std::vector<float>& weights = net.weights();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Nine significant digits are enough for a float to read back as exactly the same value. A
        // line ends after six weights, or after the last one.
        std::fprintf(file, "%.8eF,%c", static_cast<double>(weights[i]),
                     i % 6 == 5 || i + 1 == weights.size() ? '\n' : ' ');
    }
    // Closing flushes the text still buffered, so a write can fail as late as here.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    tarko::train::TrainOptions options;
    std::int64_t every = 10000;
    std::int64_t checkGames = 1000;
    std::string out;
    std::string command = "tarko-train";
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Each flag takes a value, so a flag in last place ends in the usage text.
        if (i + 1 >= argc) {
            PrintUsage();
            return kUsageExit;
        }
        const std::string_view text = argv[++i];
        command.append(" ").append(flag).append(" ").append(text);
        // Handled before ParseNumber, because a path is the one value that isn't a number.
        if (flag == "--out") {
            out = text;
            continue;
        }
        const std::optional<std::uint64_t> value = ParseNumber(text);
        if (!value) {
            PrintUsage();
            return kUsageExit;
        }
        if (flag == "--games" && *value > 0) {
            options.games = static_cast<std::int64_t>(*value);
        } else if (flag == "--seed" && *value <= UINT32_MAX) {
            options.seed = static_cast<std::uint32_t>(*value);
        } else if (flag == "--every" && *value > 0) {
            // Zero is refused because the training loop would then never advance.
            every = static_cast<std::int64_t>(*value);
        } else if (flag == "--check-games") {
            // Zero is allowed here and turns the measurements off.
            checkGames = static_cast<std::int64_t>(*value);
        } else {
            PrintUsage();
            return kUsageExit;
        }
    }

    tarko::train::Trainer trainer(options);
    // Unsigned addition wraps past 32 bits. Each measurement reuses this seed, so all of them
    // start from the same die sequence.
    const std::uint32_t checkSeed = options.seed + kCheckSeedOffset;
    for (std::int64_t done = 0; done < options.games;) {
        // The last stretch may be shorter: 25000 games measured every 10000 stop at 10000, 20000
        // and 25000.
        const std::int64_t next = std::min(options.games, done + every);
        // Takes running game numbers, not a count: the learning rate, the number of players and
        // the first seat all depend on them.
        trainer.TrainGames(done, next);
        done = next;
        if (checkGames > 0) {
            const std::int64_t wins = tarko::train::PlayMatch(
                trainer.net(), tarko::train::Mover::Classic, 4, checkGames, checkSeed);
            // Divides by the number of games, hence the check above. 250 wins of 1000 print as
            // 25.0% [22.4%, 27.8%].
            const auto [low, high] = tarko::train::WilsonInterval(wins, checkGames);
            std::printf("games %lld against three classic %.1f%% [%.1f%%, %.1f%%] of %lld\n",
                        static_cast<long long>(done),
                        100.0 * static_cast<double>(wins) / static_cast<double>(checkGames),
                        100.0 * low, 100.0 * high, static_cast<long long>(checkGames));
            // Shows each measurement at once even when the output goes to a pipe or a file.
            std::fflush(stdout);
        }
    }
    // The weights are written only once, after all the training; a run stopped earlier leaves
    // none.
    if (!out.empty() && !WriteWeights(out, trainer.net(), command)) {
        std::fprintf(stderr, "tarko-train: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
