/*
 * Checks the painted window pixel by pixel against test pictures whose colours can be worked out
 * from a position. Most tests build a state, make labels from it, paint a whole frame from both
 * and then probe that frame or compare it with a second one. Partial redraws are checked against a
 * full paint or an earlier frame, and the pixels around their area must stay as they were. Labels
 * are derived from the state, so a test has to make them again after it changes a name or the
 * status text.
 */
#include "ui/board_painter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "game_scene.h"
#include "test_pictures.h"

namespace tarko {
namespace {

using test::MarbleColour;
using test::OnDisc;
using test::TestPictures;

// Fills a frame before a partial redraw, so that a pixel left alone can be told from a painted
// one. The alpha is ff because QImage::pixel reports RGB32 pixels as opaque; with any other alpha
// the comparisons would fail.
constexpr QRgb kSentinel = 0xff123456;

// The same scale and player count go into the settings and the board, so that the two halves of
// the state agree. The welcome display is off; a test that wants it sets welcomeShown afterwards.
GameState MakeState(int scale, int players) {
    GameState state;
    state.settings.scale = scale;
    state.settings.playerCount = players;
    state.welcomeShown = 0;
    SetUpBoard(state.board, scale, players, {0, 1, 2, 3});
    return state;
}

// Starts from a null image, so PaintWindow has to create the frame itself.
QImage Painted(const GameState& state, const Labels& labels, const Pictures& pictures) {
    QImage frame;
    PaintWindow(frame, state, labels, pictures);
    return frame;
}

// Right and bottom are exclusive, so the halving lands on the middle pixel of a 25 pixel square:
// {443, 423, 468, 448} gives (455, 435), 12 pixels in from the left and the top.
QPoint CentreOf(const Rect& r) {
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The colour expected where no marble covers the board. The point is in window pixels, so the
// pictures must have been made at the scale of the frame being checked.
QRgb BoardAt(const Pictures& pictures, QPoint p) {
    return pictures.boardSurface().pixel(p);
}

TEST(PaintWindow, MakesAFrameOfTheWindowSize) {
    for (int scale : {1, 2}) {
        const GameState state = MakeState(scale, 4);
        const QImage frame = Painted(state, MakeLabels(state), TestPictures(scale));
        EXPECT_EQ(frame.size(), QSize(640 * scale, 480 * scale));
        EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    }
}

struct MarbleCase {
    int scale;
    int cell;
};

class DrawMarbleOverPlate : public testing::TestWithParam<MarbleCase> {};

// Walks the whole frame and not just the marble's square, so a stray pixel anywhere fails the
// test.
TEST_P(DrawMarbleOverPlate, ChangesOnlyTheDisc) {
    const auto [scale, cell] = GetParam();
    const Pictures pictures = TestPictures(scale);
    const GameState state = MakeState(scale, 4);
    const Labels labels = MakeLabels(state);
    const QImage before = Painted(state, labels, pictures);
    // The copy shares its pixels with `before` until DrawMarble writes to it and QImage detaches,
    // so `before` keeps the scene without the marble.
    QImage frame = before;
    // Over seat label 1's plate and text, offset so the square straddles the plate's edge.
    const QPoint at(labels[1].plateRect.left - 5 * scale, labels[1].plateRect.top + 3 * scale);
    DrawMarble(frame, at, cell, pictures);
    const int edge = 25 * scale;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const int cx = x - at.x();
            const int cy = y - at.y();
            // The range checks must come before the division. At scale 2 a cx of -1 divided by 2
            // is 0, so the column left of the square would otherwise count as the disc's first
            // column. They also keep OnDisc to coordinates 0 to 24.
            const bool disc =
                cx >= 0 && cy >= 0 && cx < edge && cy < edge && OnDisc(cx / scale, cy / scale);
            ASSERT_EQ(frame.pixel(x, y), disc ? MarbleColour(cell) : before.pixel(x, y))
                << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, DrawMarbleOverPlate,
                         testing::Values(MarbleCase{1, 0}, MarbleCase{1, 5}, MarbleCase{2, 1},
                                         MarbleCase{2, 4}));

TEST(PaintWindow, DrawsOnlyMarblesInPlay) {
    const Pictures pictures = TestPictures(1);
    const GameState state = MakeState(1, 2);  // seats 1 and 3 sit out
    const QImage frame = Painted(state, MakeLabels(state), pictures);
    // Marbles are numbered four to a seat, so m / 4 is the seat and also the colour: marble 9
    // belongs to seat 2 and must show, while marbles 4 to 7 and 12 to 15 must leave the bare board
    // visible at their holes.
    for (int m = 0; m < kMarbleCount; ++m) {
        const QPoint centre = CentreOf(state.board.marbles[m].hole);
        const bool plays = m / 4 == 0 || m / 4 == 2;
        EXPECT_EQ(frame.pixel(centre), plays ? MarbleColour(m / 4) : BoardAt(pictures, centre))
            << "marble " << m;
    }
}

TEST(PaintWindow, LaterMarblesCoverEarlierOnes) {
    const Pictures pictures = TestPictures(1);
    GameState state = MakeState(1, 4);
    // Marble 12 belongs to seat 3 and marble 3 to seat 0, so the shared hole shows colour 3 only
    // if marbles are painted in rising order.
    state.board.marbles[12].hole = state.board.marbles[3].hole;
    const QImage frame = Painted(state, MakeLabels(state), pictures);
    EXPECT_EQ(frame.pixel(CentreOf(state.board.marbles[3].hole)), MarbleColour(3));
}

struct WelcomeCase {
    int hole;
    int cell;  // -1: no welcome marble
};

class WelcomeDisplay : public testing::TestWithParam<WelcomeCase> {};

// Paints the same state twice, with the welcome display on and then off, to show that its marbles
// depend on the flag alone and leave nothing behind in the board's own data.
TEST_P(WelcomeDisplay, PutsACellInEveryHoleFrom16) {
    const auto [hole, cell] = GetParam();
    for (int scale : {1, 2}) {
        const Pictures pictures = TestPictures(scale);
        GameState state = MakeState(scale, 2);
        state.welcomeShown = 1;
        const QImage frame = Painted(state, MakeLabels(state), pictures);
        const QPoint centre = CentreOf(state.board.layout.holes[hole]);
        EXPECT_EQ(frame.pixel(centre), cell < 0 ? BoardAt(pictures, centre) : MarbleColour(cell))
            << "scale " << scale;
        state.welcomeShown = 0;
        const QImage plain = Painted(state, MakeLabels(state), pictures);
        // Only track holes are compared with the bare board here, since what a lower hole shows
        // depends on where the players' marbles stand.
        if (hole >= kFirstTrackHole) {
            EXPECT_EQ(plain.pixel(centre), BoardAt(pictures, centre));
        }
    }
}

// The expected cells run through six colours and follow (hole - 15) % 6: hole 16 gives 1, hole 21
// wraps to 0 and hole 88 gives 73 % 6 = 1. Holes 4 and 15 lie before the start and stay bare.
INSTANTIATE_TEST_SUITE_P(Holes, WelcomeDisplay,
                         testing::Values(WelcomeCase{16, 1}, WelcomeCase{17, 2}, WelcomeCase{20, 5},
                                         WelcomeCase{21, 0}, WelcomeCase{71, 2}, WelcomeCase{72, 3},
                                         WelcomeCase{88, 1}, WelcomeCase{4, -1},
                                         WelcomeCase{15, -1}),
                         [](const testing::TestParamInfo<WelcomeCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so a hole may be listed just
                             // once.
                             return "hole" + std::to_string(info.param.hole);
                         });

// One step of a marble's movement. The rectangles hold edges, with right and bottom exclusive, and
// are multiplied by the scale before use.
struct AreaCase {
    const char* name;
    int scale;
    int marble;
    Rect hole;      // at scale 1; the marble's hole for the redraw
    Rect previous;  // at scale 1
    // The smallest box around `hole` and `previous`. In glideStep the left edge comes from
    // `previous` (446), the top from `hole` (420), the right from `hole` (475) and the bottom from
    // `previous` (446).
    Rect area;      // at scale 1
};

// Scaling the exclusive edges scales the size exactly: {443, 423, 468, 448} times 2 is {886, 846,
// 936, 896}, which is 50 pixels wide and high.
Rect Times(const Rect& r, int s) {
    return {r.left * s, r.top * s, r.right * s, r.bottom * s};
}

class RedrawArea : public testing::TestWithParam<AreaCase> {};

// The reference is a full paint with the marble already at its new hole. The redraw then works on
// a frame of sentinels, so it cannot pass by leaving old pixels in place: labels and other marbles
// inside the area have to be drawn again too.
TEST_P(RedrawArea, CopiesExactlyTheUnionOfTheComposedScene) {
    const AreaCase& c = GetParam();
    const Pictures pictures = TestPictures(c.scale);
    GameState state = MakeState(c.scale, 4);
    state.board.marbles[c.marble].hole = Times(c.hole, c.scale);
    const Labels labels = MakeLabels(state);
    const QImage reference = Painted(state, labels, pictures);

    QImage frame(640 * c.scale, 480 * c.scale, QImage::Format_RGB32);
    frame.fill(kSentinel);
    const QRect area =
        RedrawMarbleArea(frame, state, labels, c.marble, Times(c.previous, c.scale), pictures);
    // Stops here on a mismatch, because the loop below uses the returned area to decide which
    // pixels should have been painted.
    ASSERT_EQ(area, ToQRect(Times(c.area, c.scale)));
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            ASSERT_EQ(frame.pixel(x, y), area.contains(x, y) ? reference.pixel(x, y) : kSentinel)
                << x << "," << y;
        }
    }
}

// The noPrevious case passes an empty rectangle, which must add nothing to the area. Taken as a
// box at the origin, it would pull the left and top edges to 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, RedrawArea,
    testing::Values(
        AreaCase{"landing", 1, 0, {443, 423, 468, 448}, {443, 423, 468, 448}, {443, 423, 468, 448}},
        AreaCase{"landing", 2, 0, {443, 423, 468, 448}, {443, 423, 468, 448}, {443, 423, 468, 448}},
        AreaCase{
            "glideStep", 1, 0, {450, 420, 475, 445}, {446, 421, 471, 446}, {446, 420, 475, 446}},
        // A marble of seat 1 gliding over seat 1's label, next to another marble.
        AreaCase{
            "overLabel", 2, 4, {180, 340, 205, 365}, {175, 350, 200, 375}, {175, 340, 205, 375}},
        AreaCase{
            "overMarble", 1, 8, {275, 339, 300, 364}, {270, 350, 295, 375}, {270, 339, 300, 375}},
        AreaCase{"noPrevious", 1, 0, {443, 423, 468, 448}, {}, {443, 423, 468, 448}}),
    [](const testing::TestParamInfo<AreaCase>& info) {
        return std::string(info.param.name) + "_scale" + std::to_string(info.param.scale);
    });

// A part of the status plate copied from the button strip. The source column is at scale 1, while
// offset and width are already scaled.
struct PlatePiece {
    int offset;  // from the plate's left, in window pixels
    int width;
    int sourceLeft;
};

struct StatusCase {
    int scale;
    std::vector<PlatePiece> pieces;  // in drawing order; later pieces cover earlier ones
    // The right edge of the last piece: 260 + 91 = 351 at scale 1 and 520 + 182 = 702 at scale 2.
    int panelWidth;
};

class StatusPlate : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusPlate, IsBuiltFromFourPieces) {
    const StatusCase& c = GetParam();
    const Pictures pictures = TestPictures(c.scale);
    GameState state = MakeState(c.scale, 4);
    const Labels labels = MakeLabels(state);  // empty status text: the bare plate
    QImage frame(640 * c.scale, 480 * c.scale, QImage::Format_RGB32);
    frame.fill(kSentinel);
    const QRect changed = ShowStatusText(frame, labels[kStatusLine], pictures);

    const Rect& plate = labels[kStatusLine].plateRect;
    // The reported area may be larger than the plate but must cover it, or a caller that updates
    // only this area would miss part of the change.
    EXPECT_TRUE(changed.contains(QRect(plate.left, plate.top, c.panelWidth, 26 * c.scale)));
    for (int row : {0, 13}) {
        const int y = plate.top + row * c.scale;
        // Starts 3 pixels before the plate and ends 3 after it, where the sentinel must survive.
        for (int dx = -3; dx < c.panelWidth + 3; ++dx) {
            QRgb expected = kSentinel;
            // Runs on after a match so that the last piece covering a column wins. At scale 1
            // column 91 lies in the first piece, which ends at 92, and in the second, which starts
            // at 91; the expected source column is therefore 2 and not 91.
            for (const PlatePiece& piece : c.pieces) {
                if (dx >= piece.offset && dx < piece.offset + piece.width) {
                    // The division undoes the stretching: at scale 2, dx 190 lies 8 pixels into
                    // the piece at 182 and so shows source column 2 + 8 / 2 = 6.
                    expected = test::ButtonStripColour(
                        piece.sourceLeft + (dx - piece.offset) / c.scale, 460 + row);
                }
            }
            ASSERT_EQ(frame.pixel(plate.left + dx, y), expected) << "dx " << dx << " row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothScales, StatusPlate,
    testing::Values(StatusCase{1, {{0, 93, 0}, {91, 91, 2}, {181, 91, 2}, {260, 91, 2}}, 351},
                    StatusCase{
                        2, {{0, 186, 0}, {182, 182, 2}, {362, 182, 2}, {520, 182, 2}}, 702}));

// The bounding box of the dark (text) pixels inside `box`.
QRect DarkPixels(const QImage& frame, const QRect& box) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel. If nothing is
    // dark it stays null, which callers test with isEmpty.
    QRect found;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (qRed(frame.pixel(x, y)) < 60) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

TEST(Labels, TextIsCentredTopAlignedAndClipped) {
    for (int scale : {1, 2}) {
        const Pictures pictures = TestPictures(scale);
        GameState state = MakeState(scale, 4);
        state.settings.playerName[2] = "Ann";
        // Far too wide for its plate, so that the clipping check below has something to catch.
        state.settings.playerName[3] = std::string(40, 'W');
        state.statusText = "Welcome to Tarko";
        const Labels labels = MakeLabels(state);
        const QImage frame = Painted(state, labels, pictures);
        // The same scene without names or status text, so any difference between the two frames
        // comes from text.
        GameState blank = state;
        blank.settings.playerName = {"", "", "", ""};
        blank.statusText.clear();
        const QImage bare = Painted(blank, MakeLabels(blank), pictures);

        for (int i : {2, kStatusLine}) {
            // Where the text Rect reaches below the plate the test board's pattern is dark.
            const QRect box = ToQRect(labels[i].textRect);
            // An empty result has to stop the test, as its centre and top would say nothing about
            // the text.
            const QRect text = DarkPixels(frame, box & ToQRect(labels[i].plateRect));
            ASSERT_FALSE(text.isEmpty()) << i;
            EXPECT_NEAR(text.center().x(), box.center().x(), 2 * scale) << i;
            EXPECT_GE(text.top(), box.top());
            EXPECT_LT(text.top(), box.top() + 6 * scale) << i;
        }
        // Text never reaches outside its text Rect, however long.
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                bool inText = false;
                for (const Label& label : labels) {
                    inText = inText || ToQRect(label.textRect).contains(x, y);
                }
                if (!inText) {
                    ASSERT_EQ(frame.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
                }
            }
        }
        // An empty text leaves the bare plate.
        const QRect plate0 = ToQRect(labels[0].plateRect);
        EXPECT_TRUE(DarkPixels(bare, plate0).isEmpty());
        EXPECT_EQ(bare.pixel(plate0.topLeft() + QPoint(10, 10) * scale),
                  test::ButtonStripColour(10, 470));
    }
}

// The columns and rows where `frame` differs from `bare` inside `box`.
QRect Ink(const QImage& frame, const QImage& bare, const QRect& box) {
    // Counts the faintest antialiased pixel too, unlike DarkPixels with its threshold. Both images
    // must have the same size, and the box is in their own pixels, so window rectangles go through
    // ToDevice first.
    QRect found;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (frame.pixel(x, y) != bare.pixel(x, y)) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

const double kRatios[] = {1.0, 1.25, 1.5, 2.0};

// Wide names have to be made to fit instead of being clipped. The bare frame is painted once for
// each scale and ratio and serves all the names, as nothing but the names differs.
TEST(Labels, TwelveCharacterNamesFitTheirPlatesWhole) {
    // Twelve counts characters and not bytes: the name with ü takes 13 bytes in UTF-8 and the one
    // made of Æ, Ø and Œ takes 24.
    const char* const names[] = {"Bartholomews", "Maximilianus", "WWWWWWWWWWWW", "MMMMMMMMMMMM",
                                 "Wolfgangmüll", "ÆØŒÆØŒÆØŒÆØŒ", "mwmwmwmwmwmw", "Wo Wo Wo Wo "};
    for (int scale : {1, 2}) {
        for (double ratio : kRatios) {
            Pictures pictures;
            pictures.Build(test::TestSources(), scale, ratio);
            GameState blank = MakeState(scale, 4);
            blank.settings.playerName = {"", "", "", ""};
            const QImage bare = Painted(blank, MakeLabels(blank), pictures);
            for (const char* name : names) {
                SCOPED_TRACE(testing::Message()
                             << name << " scale " << scale << " ratio " << ratio);
                GameState state = blank;
                state.settings.playerName = {name, name, name, name};
                const Labels labels = MakeLabels(state);
                const QImage frame = Painted(state, labels, pictures);
                for (int seat = 0; seat < kSeatCount; ++seat) {
                    const QRect plate = pictures.ToDevice(ToQRect(labels[seat].plateRect));
                    const QRect text = pictures.ToDevice(ToQRect(labels[seat].textRect));
                    const QRect ink = Ink(frame, bare, text);
                    // Without ink the rectangle is null, with right and bottom at -1, and the edge
                    // checks below would mislead.
                    ASSERT_FALSE(ink.isEmpty()) << seat;
                    // Clear of the plate's ends, so nothing of the name was cut off.
                    EXPECT_GT(ink.left(), plate.left() + pictures.ToDevice(scale)) << seat;
                    EXPECT_LT(ink.right(), plate.right() - pictures.ToDevice(scale)) << seat;
                    EXPECT_GT(ink.top(), plate.top()) << seat;
                    EXPECT_LT(ink.bottom(), plate.bottom()) << seat;
                }
            }
        }
    }
}

// Guards the other side of the fitting: a name that already fits must come out pixel for pixel as
// plain drawing in the label font, with no change of size or position.
TEST(Labels, ANameThatFitsIsDrawnInTheLabelFontAsAlways) {
    for (const char* name : {"Player", "Ozzo", "Tavin", "Nubbs", "Jo", "Greta"}) {
        for (int scale : {1, 2}) {
            for (double ratio : kRatios) {
                SCOPED_TRACE(testing::Message()
                             << name << " scale " << scale << " ratio " << ratio);
                Pictures pictures;
                pictures.Build(test::TestSources(), scale, ratio);
                GameState state = MakeState(scale, 4);
                state.settings.playerName = {"", name, "", ""};
                const Labels labels = MakeLabels(state);
                const QImage frame = Painted(state, labels, pictures);
                // The plate with the name drawn in the label font, centred and top-aligned.
                GameState blank = state;
                blank.settings.playerName = {"", "", "", ""};
                QImage expected = Painted(blank, MakeLabels(blank), pictures);
                const QRect text = pictures.ToDevice(ToQRect(labels[1].textRect));
                {
                    // The inner block ends the painter before the image is read.
                    QPainter painter(&expected);
                    painter.setFont(pictures.labelFont());
                    painter.setPen(Qt::black);
                    painter.setClipRect(text);
                    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                                     QString::fromUtf8(name));
                }
                ASSERT_FALSE(Ink(frame, expected, frame.rect()).isValid());
            }
        }
    }
}

// The new text is shorter than the old one, so remains of the old would show on both sides unless
// the plate is drawn again beneath it. Comparing whole frames also proves that the rest is
// untouched.
TEST(ShowStatusText, NewTextReplacesTheOldWithoutErasing) {
    const Pictures pictures = TestPictures(1);
    GameState state = MakeState(1, 4);
    state.statusText = "Welcome to Tarko";
    QImage frame = Painted(state, MakeLabels(state), pictures);
    state.statusText = "Good Luck!";
    ShowStatusText(frame, MakeLabels(state)[kStatusLine], pictures);
    EXPECT_EQ(frame, Painted(state, MakeLabels(state), pictures));
}

TEST(RestoreHole, ShowsTheHoleEmptyAgain) {
    for (int scale : {1, 2}) {
        const Pictures pictures = TestPictures(scale);
        GameState state = MakeState(scale, 4);
        const Labels labels = MakeLabels(state);
        QImage frame = Painted(state, labels, pictures);
        // RestoreHole gets neither state nor labels and so can only bring back the bare board. The
        // test therefore uses a hole that is empty in the first frame.
        const Rect hole = state.board.layout.holes[30];
        const QImage before = frame;
        EXPECT_EQ(DrawMarbleAt(frame, hole, 2, pictures), ToQRect(hole));
        EXPECT_EQ(frame.pixel(CentreOf(hole)), MarbleColour(2));
        EXPECT_EQ(RestoreHole(frame, hole, pictures), ToQRect(hole));
        EXPECT_EQ(frame, before);
    }
}

}  // namespace
}  // namespace tarko

namespace tarko {
namespace {

// Only PaintWindow creates a frame. The partial functions must accept a null image, report an
// empty area and leave the image null.
TEST(ImmediateDrawing, BeforeTheFirstPaintChangesNothing) {
    const Pictures pictures = TestPictures(1);
    const GameState state = MakeState(1, 4);
    const Labels labels = MakeLabels(state);
    const Rect hole = state.board.layout.holes[20];
    QImage frame;
    EXPECT_TRUE(ShowStatusText(frame, labels[kStatusLine], pictures).isEmpty());
    EXPECT_TRUE(RedrawMarbleArea(frame, state, labels, 0, hole, pictures).isEmpty());
    EXPECT_TRUE(DrawMarbleAt(frame, hole, 1, pictures).isEmpty());
    EXPECT_TRUE(RestoreHole(frame, hole, pictures).isEmpty());
    EXPECT_TRUE(frame.isNull());
}

}  // namespace
}  // namespace tarko
