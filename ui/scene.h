// What the window shows, as the painter is handed it: the board (layout and marble table), the
// five labels with their texts, the welcome display, and the marble the keyboard pick offers.
#pragma once

#include "rules/board.h"
#include "ui/labels.h"

namespace tarko {

struct Scene {
    const Board& board;
    const Labels& labels;
    bool welcome = false;        // a marble in every hole from the track's first on
    int pickMarble = kNoMarble;  // ringed, with a mark on hole pickTargetHole; kNoMarble: none
    int pickTargetHole = 0;
    bool pickFocused = true;  // the board has the keyboard focus: the offer's ring is solid
    bool marks = false;       // each seat's mark on its marbles and beside its name
};

}  // namespace tarko
