/*
 * Checks the window's geometry as plain numbers, without painting: the label plates and texts, the
 * buttons and the window's place on the screen. Positions are written down for scale 1 and
 * expected to double at scale 2, partly by comparing two layouts and partly against literal
 * tables. The tables catch a shift that moves both scales together, which the comparison alone
 * would let through.
 */
#include "ui/labels.h"

#include <gtest/gtest.h>

#include "game_scene.h"

namespace tarko {
namespace {

// Lays the labels out at both scales and compares them edge by edge, so positions and sizes must
// both double. The text starts 4 pixels below its plate's top at scale 1, hence 8 at scale 2.
TEST(Labels, ScaleTwoDoublesEveryRect) {
    Labels one;
    Labels two;
    LayOutLabels(one, 1);
    LayOutLabels(two, 2);
    for (int i = 0; i < kLabelCount; ++i) {
        const Rect& a = one[i].plateRect;
        EXPECT_EQ(two[i].plateRect, (Rect{a.left * 2, a.top * 2, a.right * 2, a.bottom * 2}));
        EXPECT_EQ(two[i].textRect.top, one[i].textRect.top * 2);
        EXPECT_EQ(one[i].textRect.top, one[i].plateRect.top + 4);
    }
    // Fixed anchors for the comparison above: the status plate's 224, 450, 576, 476 doubled, and
    // the first plate undoubled.
    EXPECT_EQ(two[kStatusLine].plateRect, (Rect{448, 900, 1152, 952}));
    EXPECT_EQ(one[0].plateRect, (Rect{534, 335, 627, 361}));
}

// Goes through the game_scene.h overload, which takes scale, names and status text from the state.
// The last check shows that the scale arrives too: label 2 starts at 225, 26 at scale 1 and so at
// 450, 52 here.
TEST(Labels, TextsComeFromTheNamesAndTheStatusLine) {
    GameState state;
    state.settings.scale = 2;
    state.settings.playerName = {"Ann", "Bo", "Cy", "Di"};
    state.statusText = "Welcome to Tarko";
    const Labels labels = MakeLabels(state);
    EXPECT_EQ(labels[1].text, "Bo");
    EXPECT_EQ(labels[kStatusLine].text, "Welcome to Tarko");
    EXPECT_EQ(labels[2].plateRect, (Rect{450, 52, 636, 104}));
}

// Both rectangles are given for scale 1; the test multiplies them by the scale.
struct LabelCase {
    int label;
    Rect plate, text;
};

class LabelRects : public testing::TestWithParam<LabelCase> {};

// Every label at scale 1, and twice each at scale 2: plate and text rectangles.
TEST_P(LabelRects, StandAtTheirPlaces) {
    const LabelCase& c = GetParam();
    for (int scale : {1, 2}) {
        Labels labels;
        LayOutLabels(labels, scale);
        EXPECT_EQ(labels[c.label].plateRect, (Rect{c.plate.left * scale, c.plate.top * scale,
                                                   c.plate.right * scale, c.plate.bottom * scale}))
            << "scale " << scale;
        EXPECT_EQ(labels[c.label].textRect, (Rect{c.text.left * scale, c.text.top * scale,
                                                  c.text.right * scale, c.text.bottom * scale}))
            << "scale " << scale;
    }
}

// Each text rectangle is its plate moved down by 4 with the height kept, so it reaches 4 below the
// plate. For the status line that is 480, the bottom of the small window.
INSTANTIATE_TEST_SUITE_P(
    EveryLabel, LabelRects,
    testing::Values(LabelCase{0, {534, 335, 627, 361}, {534, 339, 627, 365}},
                    LabelCase{1, {172, 335, 265, 361}, {172, 339, 265, 365}},
                    LabelCase{2, {225, 26, 318, 52}, {225, 30, 318, 56}},
                    LabelCase{3, {481, 26, 574, 52}, {481, 30, 574, 56}},
                    LabelCase{kStatusLine, {224, 450, 576, 476}, {224, 454, 576, 480}}));

// Unlike LabelCase, the rectangle here is already in pixels of the given scale and is compared as
// it stands.
struct ButtonCase {
    int id;
    int scale;
    Rect rect;
};

class ButtonRects : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonRects, StandAtTheirPlaces) {
    EXPECT_EQ(ButtonRect(GetParam().id, GetParam().scale), GetParam().rect);
}

// The last row is an id without a place of its own: ButtonRect answers with an empty rectangle.
INSTANTIATE_TEST_SUITE_P(Table, ButtonRects,
                         testing::Values(ButtonCase{1004, 1, {47, 68, 149, 110}},
                                         ButtonCase{1005, 1, {47, 140, 149, 182}},
                                         ButtonCase{1006, 1, {47, 212, 149, 254}},
                                         ButtonCase{1007, 1, {47, 284, 149, 326}},
                                         ButtonCase{1008, 1, {47, 366, 149, 418}},
                                         ButtonCase{1010, 1, {615, 5, 635, 25}},
                                         ButtonCase{1004, 2, {94, 136, 298, 220}},
                                         ButtonCase{1008, 2, {94, 732, 298, 836}},
                                         ButtonCase{1010, 2, {1230, 10, 1270, 50}},
                                         ButtonCase{1009, 1, {}}));

// A screen's size, the scale and the window's place on that screen.
struct WindowCase {
    int width, height, scale;
    Rect rect;
};

class WindowPlacement : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowPlacement, CentresWithIntegerHalves) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(CentredWindowRect(c.width, c.height, c.scale), c.rect);
}

// Each edge is half the space left over: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. On the
// 1025 x 769 screen the odd pixel is dropped, giving the same place. A screen smaller than the
// window gives negative edges, (800 - 1280) / 2 = -240, and the window is not pushed back inside.
INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacement,
                         testing::Values(WindowCase{1024, 768, 1, {192, 144, 832, 624}},
                                         WindowCase{1920, 1080, 2, {320, 60, 1600, 1020}},
                                         WindowCase{1025, 769, 1, {192, 144, 832, 624}},
                                         WindowCase{800, 800, 2, {-240, -80, 1040, 880}}));

}  // namespace
}  // namespace tarko
