// The seats' marks: told apart by their outline under every common colour-vision deficiency and in
// grey, at both sizes and several pixel densities; with marks off the window is as before marks;
// with them on only the marbles in play and the seat plates change.
#include "ui/marks.h"

#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game_scene.h"
#include "ui/board_painter.h"

namespace tarko {
namespace {

bool GamePicturesBuiltIn() {
    return QFile::exists(QStringLiteral(":/tarko/pictures/157.bmp"));
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Dichromacy at full severity (Machado, Oliveira and Fernandes 2009), on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
// Luminance only (Rec. 709 weights on every channel).
constexpr Matrix kGrey{
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The relative luminance of `rgb` as a person with vision `m` sees it.
double SeenLuminance(QRgb rgb, const Matrix& m) {
    const std::array<double, 3> in{Linear(qRed(rgb)), Linear(qGreen(rgb)), Linear(qBlue(rgb))};
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    }
    return 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
}

// Seat `seat`'s marble in its default colour on a grey ground, with its mark or without.
QImage MarbleCell(const Pictures& pictures, int seat, bool mark) {
    const int edge = pictures.MarbleEdge();
    QImage cell(edge, edge, QImage::Format_RGB32);
    cell.fill(qRgb(128, 128, 128));
    QPainter painter(&cell);
    DrawMarble(painter, QPoint(0, 0), seat, pictures);
    if (mark) {
        DrawMarbleMark(painter, QPointF(0, 0), edge, seat);
    }
    return cell;
}

// The pixels where the mark stands out from the bare marble by at least a fifth of the luminance
// range, as seen with vision `m`.
std::vector<bool> VisibleMark(const QImage& bare, const QImage& marked, const Matrix& m) {
    std::vector<bool> mask(static_cast<std::size_t>(bare.width() * bare.height()));
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            const double d =
                std::abs(SeenLuminance(marked.pixel(x, y), m) - SeenLuminance(bare.pixel(x, y), m));
            mask[static_cast<std::size_t>(y * bare.width() + x)] = d >= 0.2;
        }
    }
    return mask;
}

TEST(Marks, EveryPairOfSeatsDiffersByItsMarkInEveryVisionAtBothSizes) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    struct Vision {
        const char* name;
        const Matrix& matrix;
    };
    const std::array<Vision, 4> visions{{{"protanopia", kProtanopia},
                                         {"deuteranopia", kDeuteranopia},
                                         {"tritanopia", kTritanopia},
                                         {"grey", kGrey}}};
    // Both sizes at device pixel ratios 1, 1.25 and 2, and 1.5 on the small board: the marks are
    // drawn at the density of the screen, smoothly scaled where it is fractional.
    for (const auto& [scale, ratio] :
         {std::pair{1, 1.0}, std::pair{2, 1.0}, std::pair{1, 1.5}, std::pair{1, 1.25},
          std::pair{2, 1.25}, std::pair{1, 2.0}, std::pair{2, 2.0}}) {
        Pictures pictures;
        pictures.LoadPictures(0, scale, ratio);
        const int edge = pictures.MarbleEdge();
        const int box = edge - 2 * edge * kMarbleMarkInset / 25;
        for (const Vision& vision : visions) {
            std::array<std::vector<bool>, kMarkCount> masks;
            for (int seat = 0; seat < kMarkCount; ++seat) {
                masks[seat] = VisibleMark(MarbleCell(pictures, seat, false),
                                          MarbleCell(pictures, seat, true), vision.matrix);
                const auto seen = std::count(masks[seat].begin(), masks[seat].end(), true);
                // At least a quarter of the mark's box stands out: the mark is there to be seen.
                EXPECT_GE(seen, box * box / 4)
                    << vision.name << " scale " << scale << " ratio " << ratio << " seat " << seat;
            }
            for (int a = 0; a < kMarkCount; ++a) {
                for (int b = a + 1; b < kMarkCount; ++b) {
                    long either = 0;
                    long one = 0;
                    for (std::size_t i = 0; i < masks[a].size(); ++i) {
                        either += masks[a][i] || masks[b][i];
                        one += masks[a][i] != masks[b][i];
                    }
                    // A quarter of the ink of the two marks lies in one only: their outlines
                    // differ, whatever the colours look like.
                    EXPECT_GE(one * 4, either) << vision.name << " scale " << scale << " ratio "
                                               << ratio << " seats " << a << " and " << b;
                }
            }
        }
    }
}

// With marks off every style composes its window at both sizes pixel for pixel as the program did
// before it had marks. The SHA-1s are of the frames' RGBA8888 pixels, row after row, as
// GamePictures.EveryStyleComposesAWindowAtBothSizes composes them, recorded from a build of the
// last commit without marks (621483c) and found the same in the build that added them. They may
// change only with a deliberate change to what the window shows without marks: a picture, the
// layout, the texts of the status line or the plates, or how they are drawn.
TEST(Marks, WithMarksOffEveryStyleComposesAsBeforeMarksAtBothSizes) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    struct Frame {
        int style;
        int scale;
        const char* sha1;
    };
    const std::array<Frame, 6> frames{{{0, 1, "e4c3111ef23e4597756f12eacd91adfae1ab9d5b"},
                                       {0, 2, "bce806fdd46df8a618b310e64198c522270cff07"},
                                       {1, 1, "3ee003c652bd4de604dea265741fac86ad71f185"},
                                       {1, 2, "042c2ac4b3a9177e6b399167ae52c976d65514c2"},
                                       {2, 1, "d7b269714c1dd8690f3a4abedb978a13f9790d5a"},
                                       {2, 2, "c0ff69c5c7df3056e63b7c7c3cea7b3decc63eea"}}};
    static_assert(kBoardStyleCount == 3);
    for (const Frame& f : frames) {
        Pictures pictures;
        pictures.LoadPictures(f.style, f.scale);
        GameState state;
        state.settings.scale = f.scale;
        state.statusText = "Welcome to Tarko";
        SetUpBoard(state.board, f.scale, 4, {0, 1, 2, 3});
        state.board.marbles[1].hole = state.board.layout.holes[kFirstTrackHole];
        for (const bool marks : {false, true}) {
            const QImage frame =
                WindowPicture(state, pictures, marks).convertToFormat(QImage::Format_RGBA8888);
            QCryptographicHash sha1(QCryptographicHash::Sha1);
            for (int y = 0; y < frame.height(); ++y) {
                sha1.addData(QByteArrayView(reinterpret_cast<const char*>(frame.constScanLine(y)),
                                            qsizetype{frame.width()} * 4));
            }
            // Marks on must differ, or the check could not tell marks drawn from marks left out.
            EXPECT_EQ(sha1.result().toHex() == f.sha1, !marks)
                << "style " << f.style << " scale " << f.scale << " marks " << marks << " sha1 "
                << sha1.result().toHex().toStdString();
        }
    }
}

TEST(Marks, MarksChangeOnlyTheMarblesInPlayAndTheSeatPlates) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    const char* dir = std::getenv("TARKO_UI_GRAB_DIR");
    for (int scale : {1, 2}) {
        Pictures pictures;
        pictures.LoadPictures(1, scale);
        GameState state;
        state.settings.scale = scale;
        state.welcomeShown = 0;
        SetUpBoard(state.board, scale, 4, {0, 1, 2, 3});
        const Labels labels = MakeLabels(state);
        QImage plain;
        PaintWindow(plain, Scene{state.board, labels, false, kNoMarble, 0, true, false}, pictures);
        QImage marked;
        PaintWindow(marked, Scene{state.board, labels, false, kNoMarble, 0, true, true}, pictures);
        if (dir != nullptr) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            marked.save(
                QStringLiteral("%1/marks-%2x.png").arg(QString::fromLocal8Bit(dir)).arg(scale));
        }
        QRegion allowed;
        for (const Marble& marble : state.board.marbles) {
            if (marble.inPlay == 1) {
                allowed += ToQRect(marble.hole);
            }
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            allowed += ToQRect(labels[seat].plateRect).united(ToQRect(labels[seat].textRect));
        }
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != marked.pixel(x, y)) {
                    ++changed;
                    ASSERT_TRUE(allowed.contains(QPoint(x, y))) << x << "," << y;
                }
            }
        }
        EXPECT_GT(changed, 0);
    }
}

}  // namespace
}  // namespace tarko
