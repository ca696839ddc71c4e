// The seats' marks: told apart by their outline under every common colour-vision deficiency and in
// grey, at both sizes; and with marks off nothing changes.
#include "ui/marks.h"

#include <gtest/gtest.h>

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
    // Both sizes, and a fractional device pixel ratio where the marks are drawn at 1.5 density.
    for (const auto& [scale, ratio] : {std::pair{1, 1.0}, std::pair{2, 1.0}, std::pair{1, 1.5}}) {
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

TEST(Marks, MarksChangeOnlyTheMarblesInPlayAndTheSeatPlatesAndOffChangesNothing) {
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
        PaintWindow(plain, Scene{state.board, labels}, pictures);
        QImage again;
        PaintWindow(again, Scene{state.board, labels, false, kNoMarble, 0, true, false}, pictures);
        EXPECT_EQ(plain, again) << "scale " << scale;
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
