// Expert's learned evaluation: a network of one hidden layer that rates a board for one seat as its
// chance of winning, from inputs that describe the board as that seat sees it.
#pragma once

#include <array>
#include <vector>

#include "rules/board.h"
#include "rules/computer.h"

namespace tarko {

/// Inputs of one seat's block, seen from the rating seat: in play, its marbles on the 56 track
/// holes counted from the rating seat's entry hole, its start area (1 to 4 waiting), the center
/// hole, its four home-row holes, the pips it still has to run and its marbles within reach.
inline constexpr int kExpertSeatInputs = 68;
/// Four seat blocks (the rating seat first, then the seats after it) and who rolls next.
inline constexpr int kExpertInputs = kSeatCount * kExpertSeatInputs + kSeatCount;
inline constexpr int kExpertHidden = 48;
inline constexpr int kExpertWeightCount =
    kExpertInputs * kExpertHidden + kExpertHidden + kExpertHidden + 1;

/// The inputs that are not zero: index and value, at most this many.
inline constexpr int kMostActiveInputs = 64;
struct ExpertInputs {
    std::array<int, kMostActiveInputs> index{};
    std::array<float, kMostActiveInputs> value{};
    int count = 0;
};

/// The inputs of `board` for `seat` when `nextSeat` rolls next.
ExpertInputs DescribeForExpert(const Board& board, int seat, int nextSeat);

/// The network: the first-layer weights input by input (kExpertHidden each), the hidden biases,
/// the output weights and the output bias, in this order in one flat vector.
class ExpertNet {
public:
    ExpertNet() : weights_(kExpertWeightCount, 0.0F) {}
    explicit ExpertNet(std::vector<float> weights) : weights_(std::move(weights)) {}

    /// The chance of winning, 0 to 1, for these inputs; `hidden` receives the hidden layer when
    /// not null.
    float Evaluate(const ExpertInputs& in,
                   std::array<float, kExpertHidden>* hidden = nullptr) const;

    /// One step of gradient ascent: moves the rating of `in` towards `target` by `rate` times the
    /// error.
    void Learn(const ExpertInputs& in, float target, float rate);

    const std::vector<float>& weights() const { return weights_; }

private:
    std::vector<float> weights_;
};

/// The network built into the program.
const ExpertNet& BuiltInExpertNet();

}  // namespace tarko
