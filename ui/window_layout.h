// Where everything stands in the window at scale 1, and where the pictures it is drawn from lie in
// the button strip. Plain C++: the painter reads it, and so does the generator that draws the
// strip and the help pictures.
#pragma once

#include <array>
#include <cstddef>

#include "rules/board.h"

namespace tarko {

// Button ids double as the commands the buttons send.
inline constexpr int kNewGameId = 1004;
inline constexpr int kOptionsId = 1005;
inline constexpr int kHelpId = 1006;
inline constexpr int kExitId = 1007;
inline constexpr int kRollDieId = 1008;
inline constexpr int kMinimiseId = 1010;

/// A place in the button strip: left, top, width and height.
struct StripBox {
    int left;
    int top;
    int width;
    int height;
};

/// A button: its rectangle in the window, its raised and pressed faces in the strip (of one
/// size) and the caption drawn on them ("&" before the underlined letter; none for Minimise).
struct ButtonPlace {
    int id;
    Rect rect;
    StripBox raised;
    StripBox pressed;
    const char* caption;
};

/// The buttons in the order they are created.
inline constexpr std::array<ButtonPlace, 6> kButtonPlaces{{
    {kNewGameId, {47, 68, 149, 110}, {0, 0, 102, 42}, {0, 42, 102, 42}, "&New Game"},
    {kOptionsId, {47, 140, 149, 182}, {0, 84, 102, 42}, {0, 126, 102, 42}, "&Options"},
    {kHelpId, {47, 212, 149, 254}, {0, 168, 102, 42}, {0, 210, 102, 42}, "&Help"},
    {kExitId, {47, 284, 149, 326}, {0, 252, 102, 42}, {0, 294, 102, 42}, "E&xit"},
    {kRollDieId, {47, 366, 149, 418}, {0, 336, 102, 52}, {0, 388, 102, 52}, "&Roll\nDie"},
    {kMinimiseId, {615, 5, 635, 25}, {0, 440, 20, 20}, {20, 440, 20, 20}, ""},
}};

inline constexpr std::array<int, kButtonPlaces.size()> kButtonIds{
    kNewGameId, kOptionsId, kHelpId, kExitId, kRollDieId, kMinimiseId};

/// The button with `id`, or null.
constexpr const ButtonPlace* ButtonPlaceOf(int id) {
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.id == id) {
            return &place;
        }
    }
    return nullptr;
}

/// A text plate: where the plate's picture goes and the rectangle its text is centred in.
struct LabelPlace {
    Rect plate;
    Rect text;
};

inline constexpr int kLabelCount = 5;
inline constexpr int kStatusLine = 4;  // the index of the status line; 0..3 are the seat labels

// Seat labels 0..3 beside their start areas, then the status line centred under the board.
inline constexpr std::array<LabelPlace, kLabelCount> kLabelPlaces{{
    {{534, 335, 627, 361}, {534, 339, 627, 365}},
    {{172, 335, 265, 361}, {172, 339, 265, 365}},
    {{225, 26, 318, 52}, {225, 30, 318, 56}},
    {{481, 26, 574, 52}, {481, 30, 574, 56}},
    {{224, 450, 576, 476}, {224, 454, 576, 480}},
}};

/// The label plate in the strip; the status line widens it to kStatusPlateWidth with copies of
/// its tail (the plate without its two left columns) at the given offsets.
inline constexpr StripBox kPlateBox{0, 460, 93, 26};
inline constexpr StripBox kPlateTailBox{2, 460, 91, 26};
inline constexpr std::array<int, 3> kPlateTailOffsets{91, 181, 260};
inline constexpr int kStatusPlateWidth = 351;

/// The die on the Roll Die button, in the button's pixels (right and bottom exclusive): a dark
/// red shadow, a red face with rounded corners, and white pips of kPipSize at these corners.
inline constexpr Rect kDieShadow{12, 12, 44, 44};
inline constexpr Rect kDieFace{10, 10, 42, 42};
inline constexpr int kDieCornerEllipse = 5;
inline constexpr int kPipSize = 5;
enum Pip { UpperLeft, UpperRight, MiddleLeft, Centre, MiddleRight, LowerLeft, LowerRight };
inline constexpr std::array<Point, 7> kPipCorners{{
    {16, 16},
    {32, 16},
    {16, 24},
    {24, 24},
    {32, 24},
    {16, 32},
    {32, 32},
}};

}  // namespace tarko
