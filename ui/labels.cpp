// Where the Labels, the buttons and the window stand, at a scale of 1 or 2.
#include "ui/labels.h"

#include "game/game.h"

namespace tarko {
namespace {

Rect Scaled(const Rect& rect, int scale) {
    return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

struct LabelPlace {
    Rect plate;
    Rect text;
};

// Seat labels 0..3 beside their start areas, then the status line centred under the board.
constexpr std::array<LabelPlace, kLabelCount> kLabelPlaces{{
    {{534, 335, 627, 361}, {534, 339, 627, 365}},
    {{172, 335, 265, 361}, {172, 339, 265, 365}},
    {{225, 26, 318, 52}, {225, 30, 318, 56}},
    {{481, 26, 574, 52}, {481, 30, 574, 56}},
    {{224, 450, 576, 476}, {224, 454, 576, 480}},
}};

struct ButtonPlace {
    int id;
    Rect rect;
};

constexpr std::array<ButtonPlace, kButtonIds.size()> kButtonPlaces{{
    {kNewGameId, {47, 68, 149, 110}},
    {kOptionsId, {47, 140, 149, 182}},
    {kHelpId, {47, 212, 149, 254}},
    {kExitId, {47, 284, 149, 326}},
    {kRollDieId, {47, 366, 149, 418}},
    {kMinimiseId, {615, 5, 635, 25}},
}};

}  // namespace

void LayOutLabels(Labels& labels, int scale) {
    for (int i = 0; i < kLabelCount; ++i) {
        labels[i].plateRect = Scaled(kLabelPlaces[i].plate, scale);
        labels[i].textRect = Scaled(kLabelPlaces[i].text, scale);
    }
}

Labels MakeLabels(const GameState& state) {
    Labels labels;
    LayOutLabels(labels, state.settings.scale);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        labels[seat].text = state.settings.playerName[seat];
    }
    labels[kStatusLine].text = state.statusText;
    return labels;
}

Rect ButtonRect(int id, int scale) {
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.id == id) {
            return Scaled(place.rect, scale);
        }
    }
    return {};
}

Rect CentredWindowRect(int screenWidth, int screenHeight, int scale) {
    const int left = screenWidth / 2 - kBoardWidth / 2 * scale;
    const int top = screenHeight / 2 - kBoardHeight / 2 * scale;
    return {left, top, left + kBoardWidth * scale, top + kBoardHeight * scale};
}

}  // namespace tarko
