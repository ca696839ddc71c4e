// Strong: expectimax over the die with Classic seats predicted move for move. Safety needs no term
// of its own in the rating: the search plays every opponent's roll that could land on a marble.
#include "rules/strong_player.h"

#include <array>
#include <limits>

#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {
namespace {

constexpr int kTrackLength = kLastTrackHole - kFirstTrackHole + 1;  // 56 holes in the ring
constexpr double kWonRating = 1.0e4;
// What leaving the start area is worth, in pips of the race.
constexpr double kOutValue = 8.0;
// The pips a marble in the center hole has gained, less what waiting there for a 1 costs.
constexpr double kCenterWait = 25.0;
// A marble in the home row is safe for good.
constexpr double kHomeBonus = 6.0;
// In a game of two the look-ahead reaches past the opponent's roll to Strong's own next one.
constexpr int kTwoPlayerHorizon = 3;

// Pips from the seat's entry hole to track hole n along the seat's way round.
int StepsFromEntry(const SeatLandmarks& marks, int n) {
    return (n - marks.entryHole + kTrackLength) % kTrackLength;
}

// The value of a marble of a seat with these landmarks standing on hole n.
double MarbleValue(const SeatLandmarks& marks, int n) {
    if (n < kStartHoleCount)
        return 0.0;
    if (n == kCenterHole)
        return kOutValue + StepsFromEntry(marks, marks.centerExit) - kCenterWait;
    if (n >= kFirstHomeHole)
        return kOutValue + kTrackLength - 1 + (n - marks.firstHomeHole) + kHomeBonus;
    return kOutValue + StepsFromEntry(marks, n);
}

bool Plays(const Board& board, int seat) {
    return board.marbles[kMarblesPerSeat * seat].inPlay != 0;
}

// The hole numbers of all sixteen marbles.
std::array<int, kMarbleCount> HoleNumbers(const Board& board) {
    std::array<int, kMarbleCount> at{};
    for (int m = 0; m < kMarbleCount; ++m)
        at[m] = HoleNumberOf(board.layout, board.marbles[m].hole);
    return at;
}

double SeatRating(const std::array<int, kMarbleCount>& at, int seat) {
    const SeatLandmarks& marks = LandmarksOf(seat);
    double rating = 0.0;
    for (int k = 0; k < kMarblesPerSeat; ++k)
        rating += MarbleValue(marks, at[kMarblesPerSeat * seat + k]);
    return rating;
}

class Search {
public:
    Search(const Board& board, int seat, int horizon)
        : board_(board), seat_(seat), horizon_(horizon) {}

    ComputerMove Best(int dieValue) {
        std::array<ComputerMove, kMostComputerMoves> moves{};
        const int count = ListComputerMoves(board_, seat_, dieValue, moves);
        if (count <= 1)
            return moves[0];
        const int next = dieValue == 6 ? seat_ : NextSeatInPlay(board_, seat_);
        ComputerMove best = moves[0];
        double bestValue = -std::numeric_limits<double>::infinity();
        for (int i = 0; i < count; ++i) {
            const double value = AfterMove(moves[i], dieValue, next, horizon_);
            if (value > bestValue) {
                bestValue = value;
                best = moves[i];
            }
        }
        return best;
    }

private:
    // The expected rating after `move`, with `next` to roll and `rolls` rolls still to look at.
    double AfterMove(const ComputerMove& move, int dieValue, int next, int rolls) {
        const MarbleTable saved = board_.marbles;
        const int mover = move.marble / kMarblesPerSeat;
        ApplyComputerMove(board_, move, dieValue);
        double value = 0.0;
        if (HasSeatWon(board_, mover)) {
            value = mover == seat_ ? kWonRating : -kWonRating;
        } else {
            value = Expected(next, rolls);
        }
        board_.marbles = saved;
        return value;
    }

    // The rating expected when `seat` rolls next, over the die's six faces.
    double Expected(int seat, int rolls) {
        if (rolls == 0)
            return RateForStrong(board_, seat_);
        double sum = 0.0;
        // Every face from 1 to 5 that passes the turn leads to the same position.
        double passed = 0.0;
        bool passedKnown = false;
        for (int d = 1; d <= 6; ++d) {
            const int next = d == 6 ? seat : NextSeatInPlay(board_, seat);
            std::array<ComputerMove, kMostComputerMoves> moves{};
            const int count = seat == seat_ ? ListComputerMoves(board_, seat, d, moves)
                                            : PredictClassic(seat, d, moves[0]);
            if (count == 0) {
                if (d == 6) {
                    sum += Expected(next, rolls - 1);
                    continue;
                }
                if (!passedKnown) {
                    passed = Expected(next, rolls - 1);
                    passedKnown = true;
                }
                sum += passed;
                continue;
            }
            double best = -std::numeric_limits<double>::infinity();
            for (int i = 0; i < count; ++i) {
                const double value = AfterMove(moves[i], d, next, rolls - 1);
                if (value > best)
                    best = value;
            }
            sum += best;
        }
        return sum / 6.0;
    }

    // Classic's move for `seat` into `move`: 1, or 0 when the seat cannot move. The rating names
    // marble 4 s with no destination exactly when no marble can move.
    int PredictClassic(int seat, int dieValue, ComputerMove& move) const {
        const int m = ChooseComputerMarble(board_, seat, dieValue);
        if (FindDestination(board_, m, dieValue).IsEmpty())
            return 0;
        move = ClassicMoveOf(board_, m, dieValue);
        return 1;
    }

    Board board_;
    int seat_;
    int horizon_;
};

}  // namespace

int StrongHorizon(int playerCount) {
    // With more seats the track is crowded and the rating's safety term, which looks at every
    // seat's next roll at once, judges a round better than a search predicting it seat by seat.
    return playerCount == 2 ? kTwoPlayerHorizon : playerCount - 1;
}

ComputerMove StrongMove(const Board& board, int seat, int dieValue) {
    int players = 0;
    for (int s = 0; s < kSeatCount; ++s)
        players += Plays(board, s) ? 1 : 0;
    Search search(board, seat, StrongHorizon(players));
    return search.Best(dieValue);
}

double RateForStrong(const Board& board, int seat) {
    if (HasSeatWon(board, seat))
        return kWonRating;
    const std::array<int, kMarbleCount> at = HoleNumbers(board);
    double others = 0.0;
    int otherCount = 0;
    for (int s = 0; s < kSeatCount; ++s) {
        if (s == seat || !Plays(board, s))
            continue;
        others += SeatRating(at, s);
        ++otherCount;
    }
    const double own = SeatRating(at, seat);
    if (otherCount == 0)
        return own;
    return own - others / otherCount;
}

}  // namespace tarko
