// The three button strips: one set of pixel indices under three colour tables, and the faces,
// captions, minimise button and plate where the buttons and labels cut them out.
#include <gtest/gtest.h>
#include <QImage>

#include "generated_files.h"

namespace tarko::assets_test {
namespace {

constexpr const char* kStrips[] = {"pictures/129.bmp", "pictures/147.bmp", "pictures/153.bmp"};

struct FaceRow {
    const char* caption;
    QRect face;         // the whole face as the button copies it
    QRect captionArea;  // where the caption lies
    bool pressed;
    bool underlineFirst;  // the underlined letter is the caption's first
};

constexpr FaceRow kFaces[] = {
    {"New Game", {0, 0, 102, 42}, {0, 0, 102, 42}, false, true},
    {"New Game", {0, 42, 102, 42}, {0, 42, 102, 42}, true, true},
    {"Options", {0, 84, 102, 42}, {0, 84, 102, 42}, false, true},
    {"Options", {0, 126, 102, 42}, {0, 126, 102, 42}, true, true},
    {"Help", {0, 168, 102, 42}, {0, 168, 102, 42}, false, true},
    {"Help", {0, 210, 102, 42}, {0, 210, 102, 42}, true, true},
    {"Exit", {0, 252, 102, 42}, {0, 252, 102, 42}, false, false},
    {"Exit", {0, 294, 102, 42}, {0, 294, 102, 42}, true, false},
    {"Roll Die", {0, 336, 102, 52}, {52, 336, 50, 52}, false, true},
    {"Roll Die", {0, 388, 102, 52}, {52, 388, 50, 52}, true, true},
};

class ButtonStrips : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            strips_[i] = QImage(GeneratedPath(kStrips[i]));
            ASSERT_EQ(strips_[i].format(), QImage::Format_Indexed8) << kStrips[i];
        }
    }
    // The colour of index `index` in strip `s`.
    int Gray(int s, int index) const { return qGray(strips_[s].color(index)); }
    int Index(int x, int y) const { return strips_[0].pixelIndex(x, y); }
    bool IsBlack(int x, int y) const { return strips_[0].color(Index(x, y)) == 0xFF000000u; }

    QImage strips_[3];
};

TEST(ButtonStripFiles, SamePixelBytesDifferentColourTables) {
    QByteArray pixels[3];
    QByteArray tables[3];
    for (int i = 0; i < 3; ++i) {
        const QByteArray bytes = ReadAll(GeneratedPath(kStrips[i]));
        const BitmapHeader h = ReadBitmapHeader(bytes);
        ASSERT_EQ(h.pixelOffset, 118u);
        pixels[i] = bytes.mid(118);
        tables[i] = bytes.mid(54, 64);
    }
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_EQ(pixels[0], pixels[2]);
    EXPECT_NE(tables[0], tables[1]);
    EXPECT_NE(tables[0], tables[2]);
    EXPECT_NE(tables[1], tables[2]);
}

TEST_F(ButtonStrips, EachFaceHasADarkFrameAndItsBevel) {
    for (const FaceRow& f : kFaces) {
        SCOPED_TRACE(std::string(f.caption) + (f.pressed ? " pressed" : " raised"));
        const QRect r = f.face;
        const int frame = Index(r.left(), r.top());
        for (int x = r.left(); x <= r.right(); ++x) {
            ASSERT_EQ(Index(x, r.top()), frame);
            ASSERT_EQ(Index(x, r.bottom()), frame);
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            ASSERT_EQ(Index(r.left(), y), frame);
            ASSERT_EQ(Index(r.right(), y), frame);
        }
        const QRect c = f.captionArea;
        const int face = Index(c.left() + 5, c.center().y() + 1);
        const int topLeft = Index(c.left() + 1, c.top() + 2);
        const int bottomRight = Index(c.right() - 1, c.bottom() - 2);
        for (int s = 0; s < 3; ++s) {
            EXPECT_LT(Gray(s, frame), Gray(s, face));
            if (f.pressed) {
                EXPECT_LT(Gray(s, topLeft), Gray(s, face));
            } else {
                EXPECT_GT(Gray(s, topLeft), Gray(s, face));
                EXPECT_LT(Gray(s, bottomRight), Gray(s, face));
            }
        }
    }
}

TEST_F(ButtonStrips, CaptionsAreBlackCentredAndUnderlined) {
    for (const FaceRow& f : kFaces) {
        SCOPED_TRACE(std::string(f.caption) + (f.pressed ? " pressed" : " raised"));
        const QRect c = f.captionArea;
        QRect ink;
        for (int y = c.top(); y <= c.bottom(); ++y) {
            for (int x = c.left(); x <= c.right(); ++x) {
                if (IsBlack(x, y)) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(ink.isEmpty());
        // Centred within a pixel or two (a pressed caption sits one pixel down and right).
        const int shift = f.pressed ? 1 : 0;
        EXPECT_NEAR(ink.center().x(), c.center().x() + shift, 2);
        EXPECT_NEAR(ink.center().y(), c.center().y() + shift, 2);
        // The underline: a run of black pixels under one letter, at its first or later letter.
        int bestLength = 0;
        int bestStart = 0;
        for (int y = ink.bottom() - 3; y <= ink.bottom(); ++y) {
            int run = 0;
            for (int x = ink.left(); x <= ink.right() + 1; ++x) {
                if (x <= ink.right() && IsBlack(x, y)) {
                    ++run;
                    continue;
                }
                if (run > bestLength) {
                    bestLength = run;
                    bestStart = x - run;
                }
                run = 0;
            }
        }
        EXPECT_GE(bestLength, 5);
        EXPECT_LE(bestLength, 14);
        // The underlined letter starts its line: find the left edge of the caption's line that
        // holds the underline (the last line of "Roll Die" is "Die", whose R is above it).
        int lineLeft = c.right();
        for (int y = ink.bottom() - 14; y <= ink.bottom() - 3; ++y) {
            for (int x = c.left(); x <= c.right(); ++x) {
                if (IsBlack(x, y)) {
                    lineLeft = std::min(lineLeft, x);
                }
            }
        }
        if (f.underlineFirst && std::string(f.caption) != "Roll Die") {
            EXPECT_NEAR(bestStart, lineLeft, 2);
        } else if (!f.underlineFirst) {
            EXPECT_GT(bestStart, lineLeft + 5);
        }
    }
}

TEST_F(ButtonStrips, RollDieUnderlinesTheRofRoll) {
    for (int top : {336, 388}) {
        SCOPED_TRACE(top);
        // "Roll" is the upper line: its underline lies in the upper half of the caption face.
        int underlineRow = -1;
        for (int y = top + 4; y < top + 26; ++y) {
            int run = 0;
            for (int x = 53; x < 101; ++x) {
                run = IsBlack(x, y) ? run + 1 : 0;
                if (run >= 6) {
                    underlineRow = y;
                }
            }
        }
        EXPECT_GT(underlineRow, top + 10);
    }
}

TEST_F(ButtonStrips, DiePanelIsFlat) {
    for (int top : {336, 388}) {
        const int panel = Index(1, top + 1);
        for (int y = top + 1; y <= top + 50; ++y) {
            for (int x = 1; x <= 51; ++x) {
                ASSERT_EQ(Index(x, y), panel) << x << "," << y;
            }
        }
    }
}

TEST_F(ButtonStrips, MinimiseFacesShowADash) {
    for (int left : {0, 20}) {
        int black = 0;
        for (int y = 441; y < 459; ++y) {
            for (int x = left + 1; x < left + 19; ++x) {
                black += IsBlack(x, y) ? 1 : 0;
            }
        }
        EXPECT_GE(black, 8) << left;
        EXPECT_LE(black, 30) << left;
    }
}

TEST_F(ButtonStrips, PlateIsSunkenAndLight) {
    const int interior = Index(46, 473);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(kStrips[s]);
        EXPECT_GT(Gray(s, interior), 190);
        for (int edge : {Index(46, 460), Index(46, 461), Index(0, 473), Index(1, 473)}) {
            EXPECT_LT(Gray(s, edge), Gray(s, interior) - 40);
        }
        for (int edge : {Index(46, 485), Index(92, 473)}) {
            EXPECT_GT(Gray(s, edge), Gray(s, Index(46, 460)) + 40);
        }
    }
    // The status line is widened with copies of columns 2 to 92, each covering only the last
    // column of the copy before: every row is the same from column 2 to 91, so they join
    // without a seam.
    for (int y = 460; y < 486; ++y) {
        for (int x = 3; x <= 91; ++x) {
            ASSERT_EQ(Index(x, y), Index(2, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tarko::assets_test
