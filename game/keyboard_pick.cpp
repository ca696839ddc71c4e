// The keyboard pick: the current seat's movable marbles offered one at a time, and the offered
// one moved as a click on it would move it.
#include <algorithm>

#include "game/game.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {

std::vector<int> Game::PickCandidates() const {
    std::vector<int> candidates;
    if (state_.awaitingPick != 1) {
        return candidates;
    }
    const Board& board = state_.board;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        const int m = state_.currentSeat * kMarblesPerSeat + k;
        if (FindDestination(board, m, state_.dieValue).IsEmpty()) {
            continue;
        }
        // The waiting marbles share one move: only the one that would leave is offered.
        if (IsInStartArea(board, m) && FirstWaitingMarble(board, m) != m) {
            continue;
        }
        candidates.push_back(m);
    }
    return candidates;
}

bool Game::OnPickNext(int direction, bool wrap) {
    const std::vector<int> candidates = PickCandidates();
    if (candidates.empty()) {
        return false;
    }
    keyboardPicking_ = true;
    const auto count = static_cast<int>(candidates.size());
    const auto at = std::find(candidates.begin(), candidates.end(), state_.pickHighlight);
    int index = 0;
    if (at == candidates.end()) {
        index = direction < 0 ? count - 1 : 0;
    } else {
        index = static_cast<int>(at - candidates.begin()) + (direction < 0 ? -1 : 1);
        if (index < 0 || index >= count) {
            if (!wrap) {
                return false;
            }
            index = (index + count) % count;
        }
    }
    const int m = candidates[static_cast<std::size_t>(index)];
    if (m == state_.pickHighlight) {
        return false;
    }
    SetPickHighlight(m);
    return true;
}

void Game::OnPickChosen() {
    const std::vector<int> candidates = PickCandidates();
    if (candidates.empty()) {
        return;
    }
    keyboardPicking_ = true;
    if (std::find(candidates.begin(), candidates.end(), state_.pickHighlight) == candidates.end()) {
        SetPickHighlight(candidates.front());  // a marble is moved only once it has been shown
        return;
    }
    Give(PickInput{state_.pickHighlight});
}

void Game::OfferFirstPick() {
    if (!keyboardPicking_) {
        return;  // the mouse player's board shows no offer
    }
    const std::vector<int> candidates = PickCandidates();
    if (!candidates.empty()) {
        SetPickHighlight(candidates.front());
    }
}

void Game::SetPickHighlight(int m) {
    if (m == state_.pickHighlight) {
        return;
    }
    state_.pickHighlight = m;
    state_.pickTargetHole = 0;
    if (m != kNoMarble) {
        const Board& board = state_.board;
        state_.pickTargetHole =
            HoleNumberOf(board.layout, FindDestination(board, m, state_.dieValue));
    }
    Show(&BoardView::RepaintAll);
    Tell(&GameEvents::PickOffered, m, state_.pickTargetHole);
}

}  // namespace tarko
