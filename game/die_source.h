// Where the faces of the die come from: the local die, whose every roll follows from a seed (the
// calendar second in the window, a series in tarko-sim), or faces supplied from outside (a
// recorded game played again, the faces agreed by the machines at one table).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace tarko {

class DieSource {
public:
    virtual ~DieSource() = default;

    /// The face of the next roll, 1 to 6.
    virtual int NextFace() = 0;
};

/// The local die: each roll's face is the first that a generator seeded with `nextSeed()` gives.
class SeededDie final : public DieSource {
public:
    explicit SeededDie(std::function<std::uint32_t()> nextSeed) : nextSeed_(std::move(nextSeed)) {}
    int NextFace() override;

private:
    std::function<std::uint32_t()> nextSeed_;
};

/// Faces handed in from outside, used in the order they were given.
class SuppliedFaces final : public DieSource {
public:
    /// Queues `face` (1 to 6) for a later roll.
    void Supply(int face) { faces_.push_back(face); }
    bool empty() const { return faces_.empty(); }
    /// The oldest face supplied; 1 when none is left, which a caller that supplies every face
    /// before its roll never sees.
    int NextFace() override;

private:
    std::deque<int> faces_;
};

}  // namespace tarko
