// What the window shows, as the painter is handed it: the board (layout and marble table), the
// five labels with their texts, the welcome display, and the die on the Roll Die button.
#pragma once

#include "rules/board.h"
#include "ui/labels.h"

namespace tarko {

struct Scene {
    const Board& board;
    const Labels& labels;
    bool welcome = false;  // a marble in every hole from the track's first on
    bool dieShown = false;
    int dieValue = 0;
};

}  // namespace tarko
