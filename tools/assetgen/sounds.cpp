#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "prng.h"
#include "resources/manifest.h"

namespace assetgen {

namespace {

// One resonance of a struck body: frequency in Hz, decay time in seconds, loudness.
struct Mode {
    double frequency;
    double decay;
    double gain;
};

class Synth {
public:
    Synth(int rate, double seconds, std::uint64_t seed)
        : rate_(rate),
          samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0),
          prng_(seed) {}

    /// A strike at time `at` (seconds): a short burst of noise and the ringing of `modes`,
    /// each mode's pitch moved by up to `detune` (a fraction) so no two strikes sound alike.
    void Strike(double at, double loudness, const std::vector<Mode>& modes, double detune,
                double clickSeconds) {
        const auto start = static_cast<std::size_t>(std::lround(at * rate_));
        for (const Mode& m : modes) {
            const double f = m.frequency * (1.0 + detune * prng_.Signed());
            const double phase = prng_.Uniform() * 2.0 * std::numbers::pi;
            const double gain = loudness * m.gain * (0.8 + 0.4 * prng_.Uniform());
            for (std::size_t i = start; i < samples_.size(); ++i) {
                const double t = static_cast<double>(i - start) / rate_;
                const double envelope = std::exp(-t / m.decay);
                if (envelope < 1e-4) {
                    break;
                }
                // A two-sample attack keeps the onset from being a bare step.
                const double attack = std::min(1.0, t * rate_ / 2.0);
                samples_[i] +=
                    gain * attack * envelope * std::sin(2 * std::numbers::pi * f * t + phase);
            }
        }
        const auto clickLength = static_cast<std::size_t>(clickSeconds * rate_);
        double previous = 0;
        for (std::size_t k = 0; k < clickLength && start + k < samples_.size(); ++k) {
            // Differenced noise: a bright click that fades within a millisecond or two.
            const double n = prng_.Signed();
            const double fade = 1.0 - static_cast<double>(k) / static_cast<double>(clickLength);
            samples_[start + k] += 0.5 * loudness * fade * fade * (n - previous);
            previous = n;
        }
    }

    double RandomBetween(double lo, double hi) { return prng_.Uniform(lo, hi); }

    /// The finished clip: no offset, peaks at `peak`, the last milliseconds faded out.
    std::vector<double> Finish(double peak) {
        double mean = 0;
        for (double s : samples_) {
            mean += s;
        }
        mean /= static_cast<double>(samples_.size());
        double top = 0;
        for (double& s : samples_) {
            s -= mean;
            top = std::max(top, std::fabs(s));
        }
        const auto fade = static_cast<std::size_t>(0.008 * rate_);
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            samples_[i] *= peak / top;
            const std::size_t left = samples_.size() - 1 - i;
            if (left < fade) {
                samples_[i] *= static_cast<double>(left) / static_cast<double>(fade);
            }
        }
        return samples_;
    }

private:
    int rate_;
    std::vector<double> samples_;
    Prng prng_;
};

}  // namespace

Clip DropSound() {
    constexpr int kRate = 11025;
    Synth synth(kRate, 0.196, 150);
    // The wooden board's knock under a glass ball's short ring.
    const std::vector<Mode> wood = {{190, 0.030, 0.55},  {430, 0.022, 0.9},  {980, 0.012, 0.55},
                                    {1650, 0.007, 0.35}, {2580, 0.005, 0.2}, {3400, 0.006, 0.25}};
    // The marble lands, bounces on the hole's floor and settles ever faster.
    const double bounces[][2] = {{0.004, 1.0},  {0.058, 0.42}, {0.094, 0.22},
                                 {0.119, 0.12}, {0.136, 0.07}, {0.148, 0.04}};
    for (const auto& [at, loudness] : bounces) {
        synth.Strike(at, loudness, wood, 0.03, 0.0015);
    }
    return {tarko::manifest::kSounds[0], kRate, synth.Finish(0.92)};
}

Clip RattleSound() {
    constexpr int kRate = 22255;
    Synth synth(kRate, 0.452, 151);
    // A hard little cube: high, quickly dying resonances, over the dull ring of the table.
    const std::vector<Mode> die = {{1850, 0.004, 0.45},
                                   {3150, 0.0035, 0.6},
                                   {4700, 0.003, 0.55},
                                   {6900, 0.0025, 0.45},
                                   {9100, 0.002, 0.3}};
    const std::vector<Mode> table = {{260, 0.018, 0.35}, {640, 0.012, 0.3}};
    // Tumbling: quick irregular knocks, then the die lands, bounces twice and rests.
    double at = 0.003;
    while (at < 0.27) {
        const double loudness = synth.RandomBetween(0.35, 0.85);
        // Each knock lands on another edge or face: its ring is pitched a little differently.
        synth.Strike(at, loudness, die, 0.12, 0.0025);
        at += synth.RandomBetween(0.016, 0.038);
    }
    const double landing[][2] = {{0.300, 1.0}, {0.352, 0.45}, {0.386, 0.22}, {0.404, 0.10}};
    for (const auto& [when, loudness] : landing) {
        synth.Strike(when, loudness, die, 0.08, 0.0025);
        synth.Strike(when, loudness, table, 0.02, 0.0);
    }
    return {tarko::manifest::kSounds[1], kRate, synth.Finish(0.9)};
}

Clip KnockSound() {
    constexpr int kRate = 22050;
    Synth synth(kRate, 0.343, 152);
    // Glass on glass: a bright click with a clear high ring.
    const std::vector<Mode> glass = {
        {2450, 0.010, 0.35}, {3900, 0.028, 0.9}, {6750, 0.016, 0.5}, {9350, 0.009, 0.3}};
    const double knocks[][2] = {{0.003, 1.0}, {0.082, 0.38}, {0.139, 0.14}, {0.171, 0.05}};
    for (const auto& [at, loudness] : knocks) {
        synth.Strike(at, loudness, glass, 0.01, 0.0008);
    }
    return {tarko::manifest::kSounds[2], kRate, synth.Finish(0.9)};
}

}  // namespace assetgen
