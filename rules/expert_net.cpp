// The inputs Expert's network reads, the network itself, and the list of a seat's moves.
#include "rules/expert_net.h"

#include <cmath>

#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {
namespace {

constexpr int kTrackLength = kLastTrackHole - kFirstTrackHole + 1;  // 56 holes in the ring
constexpr int kDieFaces = 6;
// Where a seat's block keeps each kind of input.
constexpr int kInPlayInput = 0;
constexpr int kFirstTrackInput = 1;
constexpr int kFirstWaitingInput = kFirstTrackInput + kTrackLength - 1;  // 1 waiting is one more
constexpr int kCenterInput = kFirstWaitingInput + kMarblesPerSeat + 1;
constexpr int kFirstHomeInput = kCenterInput + 1;
constexpr int kPipsInput = kFirstHomeInput + kMarblesPerSeat;
constexpr int kReachInput = kPipsInput + 1;
static_assert(kReachInput + 1 == kExpertSeatInputs);
constexpr int kFirstNextSeatInput = kSeatCount * kExpertSeatInputs;
// The pips a marble still has to run: from its entry hole to the last home hole, and a waiting
// marble a little more than that; the center hole costs a wait for a 1 besides its way out.
constexpr int kHomeEntranceSteps = kTrackLength - 2;
constexpr int kEntryPips = kHomeEntranceSteps + kMarblesPerSeat;
constexpr int kWaitingPips = kEntryPips + kDieFaces;
constexpr int kCenterWaitPips = kDieFaces;
constexpr float kPipsScale = 1.0F / (kMarblesPerSeat * kWaitingPips);
constexpr float kReachScale = 1.0F / kMarblesPerSeat;

int StepsFromEntry(const SeatLandmarks& marks, int n) {
    return (n - marks.entryHole + kTrackLength) % kTrackLength;
}

bool Plays(const Board& board, int seat) {
    return board.marbles[kMarblesPerSeat * seat].inPlay != 0;
}

// Whether a marble of `seat` on track hole n stands where one roll of another seat may capture
// it: a marble of that seat one to six holes behind it on that seat's way, a marble waiting
// while it stands on that seat's entry hole, or that seat's marble in the center hole while it
// stands on the center's exit.
bool WithinReach(const Board& board, const std::array<int, kMarbleCount>& at, int seat, int n) {
    for (int t = 0; t < kSeatCount; ++t) {
        if (t == seat || !Plays(board, t))
            continue;
        const SeatLandmarks& marks = LandmarksOf(t);
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const int a = at[kMarblesPerSeat * t + k];
            if (a < kStartHoleCount) {
                if (n == marks.entryHole)
                    return true;
            } else if (a == kCenterHole) {
                if (n == marks.centerExit)
                    return true;
            } else if (a < kCenterHole) {
                const int gap = (n - a + kTrackLength) % kTrackLength;
                if (gap >= 1 && gap <= kDieFaces &&
                    StepsFromEntry(marks, a) + gap <= kHomeEntranceSteps)
                    return true;
            }
        }
    }
    return false;
}

float Squash(float x) {
    return 1.0F / (1.0F + std::exp(-x));
}

}  // namespace

ExpertInputs DescribeForExpert(const Board& board, int seat, int nextSeat) {
    ExpertInputs in;
    const auto add = [&in](int index, float value) {
        in.index[in.count] = index;
        in.value[in.count] = value;
        ++in.count;
    };
    std::array<int, kMarbleCount> at{};
    for (int m = 0; m < kMarbleCount; ++m)
        at[m] = HoleNumberOf(board.layout, board.marbles[m].hole);
    const int origin = LandmarksOf(seat).entryHole;
    for (int r = 0; r < kSeatCount; ++r) {
        const int s = (seat + r) % kSeatCount;
        if (!Plays(board, s))
            continue;
        const int base = r * kExpertSeatInputs;
        const SeatLandmarks& marks = LandmarksOf(s);
        add(base + kInPlayInput, 1.0F);
        int waiting = 0;
        int pips = 0;
        int reach = 0;
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const int n = at[kMarblesPerSeat * s + k];
            if (n < kStartHoleCount) {
                ++waiting;
                pips += kWaitingPips;
            } else if (n == kCenterHole) {
                add(base + kCenterInput, 1.0F);
                pips += kEntryPips - StepsFromEntry(marks, marks.centerExit) + kCenterWaitPips;
            } else if (n >= kFirstHomeHole) {
                add(base + kFirstHomeInput + (n - marks.firstHomeHole), 1.0F);
                pips += marks.lastHomeHole - n;
            } else {
                add(base + kFirstTrackInput + (n - origin + kTrackLength) % kTrackLength, 1.0F);
                pips += kEntryPips - StepsFromEntry(marks, n);
                if (WithinReach(board, at, s, n))
                    ++reach;
            }
        }
        if (waiting > 0)
            add(base + kFirstWaitingInput + waiting, 1.0F);
        add(base + kPipsInput, static_cast<float>(pips) * kPipsScale);
        if (reach > 0)
            add(base + kReachInput, static_cast<float>(reach) * kReachScale);
    }
    add(kFirstNextSeatInput + (nextSeat - seat + kSeatCount) % kSeatCount, 1.0F);
    return in;
}

float ExpertNet::Evaluate(const ExpertInputs& in, std::array<float, kExpertHidden>* hidden) const {
    const float* w = weights_.data();
    const float* biases = w + kExpertInputs * kExpertHidden;
    const float* out = biases + kExpertHidden;
    std::array<float, kExpertHidden> sum{};
    for (int j = 0; j < kExpertHidden; ++j)
        sum[j] = biases[j];
    for (int a = 0; a < in.count; ++a) {
        const float* row = w + in.index[a] * kExpertHidden;
        const float x = in.value[a];
        for (int j = 0; j < kExpertHidden; ++j)
            sum[j] += x * row[j];
    }
    float total = out[kExpertHidden];
    for (int j = 0; j < kExpertHidden; ++j) {
        sum[j] = Squash(sum[j]);
        total += sum[j] * out[j];
    }
    if (hidden != nullptr)
        *hidden = sum;
    return Squash(total);
}

void ExpertNet::Learn(const ExpertInputs& in, float target, float rate) {
    std::array<float, kExpertHidden> h{};
    const float v = Evaluate(in, &h);
    float* w = weights_.data();
    float* biases = w + kExpertInputs * kExpertHidden;
    float* out = biases + kExpertHidden;
    const float g = rate * (target - v) * v * (1.0F - v);
    std::array<float, kExpertHidden> gh{};
    for (int j = 0; j < kExpertHidden; ++j) {
        gh[j] = g * out[j] * h[j] * (1.0F - h[j]);
        out[j] += g * h[j];
        biases[j] += gh[j];
    }
    out[kExpertHidden] += g;
    for (int a = 0; a < in.count; ++a) {
        float* row = w + in.index[a] * kExpertHidden;
        const float x = in.value[a];
        for (int j = 0; j < kExpertHidden; ++j)
            row[j] += gh[j] * x;
    }
}

}  // namespace tarko
