/*
 * Checks how buttons are cut from the button strip and how the die is drawn on top of the roll
 * button. Each test paints a single button into an image of its own and compares pixels with
 * ButtonStripColour, which gives the test strip's colour at a scale 1 position, or with the die's
 * fixed colours. Positions are written at scale 1 and multiplied, so the same numbers serve both
 * window sizes.
 */
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <set>
#include <tuple>

#include "test_pictures.h"
#include "ui/labels.h"

namespace tarko {
namespace {

using test::ButtonStripColour;
using test::TestPictures;

// The die's face, its shadow and its pips, in that order.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kDarkRed = 0xff800000;
constexpr QRgb kWhite = 0xffffffff;

// The image is exactly as large as the button, and the green ground would show wherever DrawButton
// left a pixel unpainted.
QImage Button(int id, bool pressed, bool dieShown, int dieValue, int scale) {
    const Pictures pictures = TestPictures(scale);
    QImage image(ButtonSize(id, scale), QImage::Format_RGB32);
    image.fill(0xff00ff00);
    QPainter painter(&image);
    DrawButton(painter, id, pressed, dieShown, dieValue, pictures);
    return image;
}

// A button's face and where it stands in the strip at scale 1.
struct FaceCase {
    int id;
    bool pressed;
    // A QRect is given as x, y, width and height, not as four edges.
    QRect source;
};

class ButtonFaces : public testing::TestWithParam<FaceCase> {};

// At scale 2 each strip pixel becomes a 2 x 2 block, so image pixel (5, 7) shows the strip 2
// columns and 3 rows into the face. The die value 6 is passed with the die hidden and must have no
// effect.
TEST_P(ButtonFaces, AreCutFromTheStripAndStretchedByTheScale) {
    const auto& [id, pressed, source] = GetParam();
    EXPECT_EQ(ButtonFaceSource(id, pressed), source);
    for (int scale : {1, 2}) {
        // No die: the face alone.
        const QImage image = Button(id, pressed, false, 6, scale);
        ASSERT_EQ(image.size(), source.size() * scale);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_EQ(image.pixel(x, y),
                          ButtonStripColour(source.x() + x / scale, source.y() + y / scale))
                    << scale << ": " << x << "," << y;
            }
        }
    }
}

// Raised and pressed faces stand one below the other, so 1005 starts at 2 * 42 = 84. Button 1008
// has taller faces of 52 rows, and the two small faces of 1010 stand side by side at row 440.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonFaces,
    testing::Values(
        FaceCase{1004, false, {0, 0, 102, 42}}, FaceCase{1004, true, {0, 42, 102, 42}},
        FaceCase{1005, false, {0, 84, 102, 42}}, FaceCase{1005, true, {0, 126, 102, 42}},
        FaceCase{1006, false, {0, 168, 102, 42}}, FaceCase{1006, true, {0, 210, 102, 42}},
        FaceCase{1007, false, {0, 252, 102, 42}}, FaceCase{1007, true, {0, 294, 102, 42}},
        FaceCase{1008, false, {0, 336, 102, 52}}, FaceCase{1008, true, {0, 388, 102, 52}},
        FaceCase{1010, false, {0, 440, 20, 20}}, FaceCase{1010, true, {20, 440, 20, 20}}),
    [](const testing::TestParamInfo<FaceCase>& info) {
        return std::to_string(info.param.id) + (info.param.pressed ? "_pressed" : "_raised");
    });

TEST(Buttons, UnknownIdPaintsNothing) {
    EXPECT_TRUE(ButtonFaceSource(1009, false).isNull());
    const Pictures pictures = TestPictures(1);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(0xff00ff00);
    QPainter painter(&image);
    // Asks for a raised button with its die shown, so an unknown id must suppress the die as well
    // as the face.
    DrawButton(painter, 1009, false, true, 6, pictures);
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), 0xff00ff00u);
}

TEST(Buttons, DieShowsOnlyOnARaisedRollDieWithTheDieShown) {
    struct Case {
        int id;
        bool pressed;
        bool dieShown;
        bool expectDie;
    };
    for (const Case& c : {Case{1008, false, true, true}, Case{1008, true, true, false},
                          Case{1008, false, false, false}, Case{1004, false, true, false}}) {
        for (int scale : {1, 2}) {
            const QImage image = Button(c.id, c.pressed, c.dieShown, 2, scale);
            // This point lies just inside the die's face, which starts at 10, and clear of the
            // pips, whose boxes start at 16. It is red exactly when a die was drawn.
            const bool red = image.pixel(11 * scale, 11 * scale) == kRed;
            EXPECT_EQ(red, c.expectDie) << c.id << " pressed " << c.pressed << " shown "
                                        << c.dieShown << " scale " << scale;
        }
    }
}

// The pips of a die, by value; boxes at scale 1, right and bottom exclusive.
enum Pip { UL, UR, ML, C, MR, LL, LR };
// Indexed by Pip, so the order must match the enum. The corners lie on a grid of 8 pixels.
const QPoint kPipCorner[] = {{16, 16}, {32, 16}, {16, 24}, {24, 24}, {32, 24}, {16, 32}, {32, 32}};
// Indexed by the die value; the empty first entry only fills the place of 0.
const std::set<Pip> kPips[7] = {{},
                                {C},
                                {UR, LL},
                                {UR, C, LL},
                                {UL, UR, LL, LR},
                                {UL, UR, C, LL, LR},
                                {UL, UR, ML, MR, LL, LR}};

// A die value and a scale.
class Die : public testing::TestWithParam<std::tuple<int, int>> {};

// Probes both sides of each edge: the last pixel inside must have the part's colour and the next
// one must not. That catches a size that is off by one at either scale.
TEST_P(Die, FaceShadowAndPipsHaveTheirExtents) {
    const auto [value, scale] = GetParam();
    const QImage die = Button(1008, false, true, value, scale);
    const auto at = [&](int x, int y) { return die.pixel(x, y); };
    const int s = scale;
    // Face 10..41 (x 20..83 at scale 2), shadow to 43 (87): probed along row and column 22.
    const int mid = 22 * s;
    EXPECT_NE(at(10 * s - 1, mid), kRed);
    EXPECT_EQ(at(10 * s, mid), kRed);
    EXPECT_EQ(at(mid, 10 * s), kRed);
    EXPECT_EQ(at(42 * s - 1, mid), kRed);
    EXPECT_EQ(at(mid, 42 * s - 1), kRed);
    EXPECT_EQ(at(42 * s, mid), kDarkRed);
    EXPECT_EQ(at(44 * s - 1, mid), kDarkRed);
    EXPECT_EQ(at(mid, 44 * s - 1), kDarkRed);
    EXPECT_NE(at(44 * s, mid), kDarkRed);
    EXPECT_NE(at(mid, 44 * s), kDarkRed);
    EXPECT_EQ(at(mid, 12 * s - 1), kRed);  // the face covers the shadow's top
    // Rounded corners: the face's and the shadow's outermost corner pixels are not filled.
    EXPECT_NE(at(10 * s, 10 * s), kRed);
    EXPECT_NE(at(44 * s - 1, 44 * s - 1), kDarkRed);

    // Visits all seven places and not just the lit ones, so a pip that does not belong to the
    // value is found as well. The loop relies on the enum's values being consecutive.
    for (int pip = UL; pip <= LR; ++pip) {
        // For the centre pip at scale 2 the box starts at 48 and covers 48 to 57, so the pixels at
        // 47 and 58 must still be red.
        const QPoint box = kPipCorner[pip] * s;
        const int cy = box.y() + 2 * s;
        const bool shown = kPips[value].count(static_cast<Pip>(pip)) == 1;
        // A pip fills its box of 5 x 5 times the scale across its middle row, and no more.
        EXPECT_EQ(at(box.x(), cy), shown ? kWhite : kRed) << "pip " << pip;
        EXPECT_EQ(at(box.x() + 5 * s - 1, cy), shown ? kWhite : kRed) << "pip " << pip;
        EXPECT_EQ(at(box.x() - 1, cy), kRed) << "pip " << pip;
        EXPECT_EQ(at(box.x() + 5 * s, cy), kRed) << "pip " << pip;
        EXPECT_EQ(at(box.x() + 2 * s, box.y()), shown ? kWhite : kRed) << "pip " << pip;
        EXPECT_EQ(at(box.x() + 2 * s, box.y() - 1), kRed) << "pip " << pip;
    }
    // The caption part of the face is never drawn over.
    for (int y = 0; y < die.height(); ++y) {
        // The shadow ends before 44, so from column 52 on the face must be the plain strip. Row
        // 336 is where the raised face of 1008 begins.
        for (int x = 52 * s; x < die.width(); ++x) {
            ASSERT_EQ(at(x, y), ButtonStripColour(x / s, 336 + y / s));
        }
    }
}

// Range leaves out its upper end, so the values are 1 to 6, each at both scales: twelve tests.
INSTANTIATE_TEST_SUITE_P(EveryValue, Die,
                         testing::Combine(testing::Range(1, 7), testing::Values(1, 2)),
                         [](const testing::TestParamInfo<Die::ParamType>& info) {
                             return "value" + std::to_string(std::get<0>(info.param)) + "_scale" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tarko
