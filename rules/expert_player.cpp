// Expert: expectimax over the die on the learned rating, every seat predicted by the network.
#include "rules/expert_player.h"

#include <array>
#include <limits>

#include "rules/queries.h"

namespace tarko {
namespace {

// Chooses a move by playing each candidate on a private copy of the board and averaging what
// follows over the die. Best tries the moves of the real roll; AfterMove and Expected then call
// each other until the rolls run out or a seat wins, and Predict picks the reply of the other
// seats. They share one board, so each played move is undone by restoring the marble table before
// the next is tried.
constexpr int kDieFaces = 6;

class Search {
public:
    Search(const ExpertNet& net, const Board& board, int seat)
        : net_(net), board_(board), seat_(seat) {}

    ComputerMove Best(int dieValue, int rolls) {
        std::array<ComputerMove, kMostComputerMoves> moves{};
        const int count = ListComputerMoves(board_, seat_, dieValue, moves);
        // A forced move needs no search. With no move at all this returns the blank first entry,
        // so the caller must make sure the seat can move.
        if (count <= 1)
            return moves[0];
        const int next = dieValue == kDieFaces ? seat_ : NextSeatInPlay(board_, seat_);
        ComputerMove best = moves[0];
        float bestValue = -std::numeric_limits<float>::infinity();
        for (int i = 0; i < count; ++i) {
            const float value = AfterMove(moves[i], dieValue, next, rolls);
            if (value > bestValue) {
                bestValue = value;
                best = moves[i];
            }
        }
        return best;
    }

private:
    // The expected rating for Expert's seat after `move`, with `next` to roll and `rolls` rolls
    // still to look at.
    float AfterMove(const ComputerMove& move, int dieValue, int next, int rolls) {
        // The whole table is saved rather than the mover's hole, so a marble displaced by the move
        // is restored with it.
        const MarbleTable saved = board_.marbles;
        const int mover = move.marble / kMarblesPerSeat;
        ApplyComputerMove(board_, move, dieValue);
        float value = 0.0F;
        // A win ends the line whatever rolls remain: 1 and 0 are the ends of the network's range,
        // so wins and ratings average on one scale.
        if (HasSeatWon(board_, mover)) {
            value = mover == seat_ ? 1.0F : 0.0F;
        } else {
            value = Expected(next, rolls);
        }
        board_.marbles = saved;
        return value;
    }

    // The rating expected when `seat` rolls next, over the die's six faces.
    float Expected(int seat, int rolls) {
        // The leaf is rated from the searching seat's view even when another seat rolls next.
        if (rolls == 0)
            return net_.Evaluate(DescribeForExpert(board_, seat_, seat));
        float sum = 0.0F;
        // Every face from 1 to 5 that passes the turn leads to the same position.
        float passed = 0.0F;
        // If only a 1 or a 6 lets the seat move, faces 2 to 5 share one search whose result is
        // added four times. A 6 stays apart because the same seat rolls again.
        bool passedKnown = false;
        for (int d = 1; d <= kDieFaces; ++d) {
            const int next = d == kDieFaces ? seat : NextSeatInPlay(board_, seat);
            std::array<ComputerMove, kMostComputerMoves> moves{};
            const int count = ListComputerMoves(board_, seat, d, moves);
            if (count == 0) {
                if (d == kDieFaces) {
                    // A pass uses up a roll too, which keeps the recursion finite.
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
            // The searching seat takes its best reply to each face; another seat gets the single
            // move Predict names, which may not be the worst one for the searching seat.
            if (seat == seat_) {
                float best = -std::numeric_limits<float>::infinity();
                for (int i = 0; i < count; ++i) {
                    const float value = AfterMove(moves[i], d, next, rolls - 1);
                    if (value > best)
                        best = value;
                }
                sum += best;
            } else {
                sum += AfterMove(moves[Predict(seat, d, next, moves, count)], d, next, rolls - 1);
            }
        }
        return sum / kDieFaces;
    }

    // The move of another seat: the one the network rates best for that seat; a winning one at
    // once.
    int Predict(int seat, int dieValue, int next,
                const std::array<ComputerMove, kMostComputerMoves>& moves, int count) {
        if (count == 1)
            return 0;
        int best = 0;
        // Ratings lie between 0 and 1, so -1 lets the first move in and the 2 given to a win beats
        // every rating.
        float bestValue = -1.0F;
        for (int i = 0; i < count; ++i) {
            const MarbleTable saved = board_.marbles;
            ApplyComputerMove(board_, moves[i], dieValue);
            const float value = HasSeatWon(board_, seat)
                                    ? 2.0F
                                    : net_.Evaluate(DescribeForExpert(board_, seat, next));
            board_.marbles = saved;
            if (value > bestValue) {
                bestValue = value;
                best = i;
            }
        }
        return best;
    }

    // Held by reference, so the network must outlive the search.
    const ExpertNet& net_;
    Board board_;
    int seat_;
};

}  // namespace

ComputerMove ExpertMoveWith(const ExpertNet& net, const Board& board, int seat, int dieValue,
                            int rolls) {
    Search search(net, board, seat);
    return search.Best(dieValue, rolls);
}

ComputerMove ExpertMove(const Board& board, int seat, int dieValue) {
    return ExpertMoveWith(BuiltInExpertNet(), board, seat, dieValue, kExpertRolls);
}

}  // namespace tarko
