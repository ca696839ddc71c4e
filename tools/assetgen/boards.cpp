/*
 * Draws a board picture by carving a height map finer than the picture and then lighting it.
 * BoardPicture makes one Field, has AddBevel, AddTitle and AddHoles write into it, and averages a
 * block of samples into each pixel, with Material giving the colours and Shade the light. The
 * carving steps pass their results on through the Field alone, and its depth and floorRadius tell
 * the final loop whether a sample is hole wall, hole floor or plain surface.
 */
#include "boards.h"

#include <QPainter>
#include <cmath>
#include <vector>

#include "lettering.h"
#include "textures.h"

namespace assetgen {

namespace {

constexpr int kSub = 4;  // samples per pixel edge
constexpr int kWidth = tarko::kBoardWidth;
constexpr int kHeight = tarko::kBoardHeight;

// The border slopes down over its outer pixels.
constexpr double kBevelWidth = 4.0;
constexpr double kBevelDrop = 5.0;

// A drilled hole: a rounded rim, a steep wall and a dark floor, in pixels from its middle.
// The wall is lit at least to wallLight, however it faces.
struct HoleShape {
    // The radii must shrink from rim to floor: HoleProfile tests them from the outside in and
    // divides by their differences.
    double rimRadius, wallRadius, floorRadius;
    // The drops add up, so the floor lies 1.3 + 7.0 = 8.3 below the surface.
    double rimDrop, wallDrop;
    double wallLight;
};
constexpr HoleShape kHole{.rimRadius = 11.0,
                          .wallRadius = 9.6,
                          .floorRadius = 7.2,
                          .rimDrop = 1.3,
                          .wallDrop = 7.0,
                          .wallLight = 0.36};

// The title stands in the top left corner, above the button column, raised by kTitleRaise.
constexpr tarko::Rect kTitle{.left = 8, .top = 5, .right = 186, .bottom = 63};
constexpr double kTitleRaise = 2.4;

// The sampled surface of a board drawn at `density` pixels per board pixel: every distance and
// radius stays in board pixels, only the samples grow finer.
struct Field {
    explicit Field(int density)
        : density(density),
          perPixel(kSub * density),
          subWidth(kWidth * perPixel),
          subHeight(kHeight * perPixel),
          height(Size(), 0.0f),
          depth(Size(), 0.0f),
          floorRadius(Size(), -1.0f),
          title(Size(), 0.0f),
          titleShadow(Size(), 0.0f) {}

    std::size_t Size() const { return static_cast<std::size_t>(subWidth) * subHeight; }
    std::size_t Index(int sx, int sy) const {
        return static_cast<std::size_t>(sy) * subWidth + static_cast<std::size_t>(sx);
    }
    // The board coordinate of the middle of sample s.
    double SampleCoordinate(int s) const { return (s + 0.5) / perPixel; }

    // These four must stay declared ahead of the vectors: members are initialised in declaration
    // order, and Size() needs subWidth and subHeight. At density 2 the grid is 5120 x 3840, so the
    // five vectors take about 390 MB together.
    int density;
    int perPixel;  // samples per board pixel edge
    int subWidth;
    int subHeight;
    // Height in board pixels; 0 is the flat surface and negative values lie below it.
    std::vector<float> height;
    // How far a hole sinks the surface here; 0 outside the holes. Kept apart from height so that
    // the bevel and the title do not count as depth.
    std::vector<float> depth;
    // Distance from the hole's middle on a hole floor, and -1 everywhere else, walls included.
    std::vector<float> floorRadius;
    // How much of the sample a letter covers, from 0 to 1.
    std::vector<float> title;
    std::vector<float> titleShadow;
};

void AddBevel(Field& field) {
    for (int sy = 0; sy < field.subHeight; ++sy) {
        for (int sx = 0; sx < field.subWidth; ++sx) {
            const double x = field.SampleCoordinate(sx);
            const double y = field.SampleCoordinate(sy);
            const double edge = std::min(std::min(x, y), std::min(kWidth - x, kHeight - y));
            if (edge < kBevelWidth) {
                // Squaring t lets the slope run smoothly into the flat surface: 2 pixels from the
                // edge t is 0.5 and the drop 1.25, while 4 pixels in it is 0.
                const double t = 1.0 - edge / kBevelWidth;
                field.height[field.Index(sx, sy)] -= static_cast<float>(kBevelDrop * t * t);
            }
        }
    }
}

// Blurs `values` (w x h) in place with a box of radius r, twice, for a rounded profile.
void Blur(std::vector<float>& values, int w, int h, int r) {
    std::vector<float> tmp(values.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) {
                    sum += values[static_cast<std::size_t>(y * w + std::clamp(x + k, 0, w - 1))];
                }
                tmp[static_cast<std::size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k) {
                    sum += tmp[static_cast<std::size_t>(std::clamp(y + k, 0, h - 1) * w + x)];
                }
                values[static_cast<std::size_t>(y * w + x)] = sum / static_cast<float>(2 * r + 1);
            }
        }
    }
}

void AddTitle(Field& field) {
    const int sub = field.perPixel;
    const int w = (kTitle.right - kTitle.left) * sub;
    const int h = (kTitle.bottom - kTitle.top) * sub;
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the mask's pixels are read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = LetteringFont(Face::SerifBold, 46 * sub);
        // Hinting would fit the letters to the sample grid, and their shape would then differ
        // between densities.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 * sub);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QStringLiteral("Tarko"));
    }
    std::vector<float> crisp(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            crisp[static_cast<std::size_t>(y * w + x)] = qAlpha(mask.pixel(x, y)) / 255.0f;
        }
    }
    std::vector<float> rounded = crisp;
    // The radius is in samples and grows with density, so the rounding stays 0.75 board pixels
    // wide at any density.
    Blur(rounded, w, h, 3 * field.density);
    std::vector<float> shadow = crisp;
    Blur(shadow, w, h, 5 * field.density);
    // Two board pixels right and down, away from the light at the upper left.
    const int shadowShift = 2 * sub;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = field.Index(kTitle.left * sub + x, kTitle.top * sub + y);
            const auto local = static_cast<std::size_t>(y * w + x);
            field.height[at] += static_cast<float>(kTitleRaise) * rounded[local];
            field.title[at] = crisp[local];
            const int ux = x - shadowShift;
            const int uy = y - shadowShift;
            // The first rows and columns have no shadow sample to take and keep their 0.
            if (ux >= 0 && uy >= 0) {
                field.titleShadow[at] = shadow[static_cast<std::size_t>(uy * w + ux)];
            }
        }
    }
}

double HoleProfile(double r) {
    if (r >= kHole.rimRadius) {
        return 0.0;
    }
    if (r >= kHole.wallRadius) {
        // Smoothstep gets its edges in falling order, so it runs from 0 at the rim's outside to 1
        // at the wall: r = 10.3 is halfway and gives -0.65.
        return -kHole.rimDrop * Smoothstep(kHole.rimRadius, kHole.wallRadius, r);
    }
    if (r >= kHole.floorRadius) {
        // The wall falls in a straight line and meets both neighbours without a step: -1.3 at r =
        // 9.6, -4.8 at 8.4 and -8.3 at 7.2.
        return -kHole.rimDrop -
               kHole.wallDrop * (kHole.wallRadius - r) / (kHole.wallRadius - kHole.floorRadius);
    }
    return -kHole.rimDrop - kHole.wallDrop;
}

void AddHoles(Field& field, const tarko::BoardLayout& layout) {
    for (const tarko::Rect& hole : layout.holes) {
        // The hole's middle is the middle of its square's middle pixel.
        const double cx = hole.left + tarko::kHoleSize / 2.0;
        const double cy = hole.top + tarko::kHoleSize / 2.0;
        const int sub = field.perPixel;
        // Visiting the hole's square is enough, because the rim radius of 11 ends inside its half
        // width of 12.5. The square must lie within the board, as Index checks nothing.
        for (int sy = hole.top * sub; sy < hole.bottom * sub; ++sy) {
            for (int sx = hole.left * sub; sx < hole.right * sub; ++sx) {
                const double dx = field.SampleCoordinate(sx) - cx;
                const double dy = field.SampleCoordinate(sy) - cy;
                const double r = std::sqrt(dx * dx + dy * dy);
                const double h = HoleProfile(r);
                const std::size_t at = field.Index(sx, sy);
                field.height[at] += static_cast<float>(h);
                field.depth[at] = static_cast<float>(-h);
                if (r < kHole.floorRadius) {
                    field.floorRadius[at] = static_cast<float>(r);
                }
            }
        }
    }
}

double Shade(const Field& field, int sx, int sy) {
    auto h = [&](int x, int y) {
        return static_cast<double>(field.height[field.Index(
            std::clamp(x, 0, field.subWidth - 1), std::clamp(y, 0, field.subHeight - 1))]);
    };
    // The two neighbours lie 2 / perPixel board pixels apart, so this is height per board pixel
    // and the light does not change with density. The clamp in h keeps the reads inside the grid
    // at the border.
    const double dhdx = (h(sx + 1, sy) - h(sx - 1, sy)) * field.perPixel / 2.0;
    const double dhdy = (h(sx, sy + 1) - h(sx, sy - 1)) * field.perPixel / 2.0;
    const Vec3 normal = Vec3{-dhdx, -dhdy, 1.0}.Normalised();
    const Vec3 light = LightDirection();
    // Dividing by light.z makes a flat surface come out at exactly 1, so it keeps its material
    // colour; slopes facing the light go above 1, and those turned away fall to the ambient part.
    const double direct = std::max(0.0, normal.Dot(light)) / light.z;
    constexpr double kAmbient = 0.22;
    return kAmbient + (1.0 - kAmbient) * direct;
}

}  // namespace

QImage BoardPicture(BoardStyle style, const tarko::BoardLayout& layout, int density) {
    const Material material(style);
    Field field(density);
    // The three may run in any order, since each adds to height, but all must be done before the
    // loop below: Shade reads the samples next to the one it lights.
    AddBevel(field);
    AddTitle(field);
    AddHoles(field, layout);

    QImage picture(kWidth * density, kHeight * density, QImage::Format_RGB32);
    // Taken at the floor's outer edge, where it meets the wall.
    const double wallFloor = 1.2 * material.HoleFloor(kHole.floorRadius).Luminance();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Asked in board pixels, so the pattern lies in the same place at every density. The
            // material is read once per picture pixel; only the relief is sampled finer.
            const Colour surface = material.At((x + 0.5) / density, (y + 0.5) / density);
            const Colour lettered = material.TitleTint(surface);
            Colour sum;
            for (int j = 0; j < kSub; ++j) {
                for (int i = 0; i < kSub; ++i) {
                    const int sx = x * kSub + i;
                    const int sy = y * kSub + j;
                    const std::size_t at = field.Index(sx, sy);
                    // The floor's colour is used as it comes, without slope, occlusion or title.
                    if (field.floorRadius[at] >= 0) {
                        sum += material.HoleFloor(field.floorRadius[at]);
                        continue;
                    }
                    Colour c = Mix(surface, lettered, field.title[at]);
                    // Falls from 1 at the surface to 0.6 at the full depth of 8.3.
                    const double occlusion =
                        1.0 -
                        0.4 * Smoothstep(0.0, kHole.rimDrop + kHole.wallDrop, field.depth[at]);
                    // Darkens by up to 35 percent; the last factor keeps the shadow off the
                    // letters themselves.
                    const double shadow =
                        1.0 - 0.35 * field.titleShadow[at] * (1.0 - field.title[at]);
                    double light = Shade(field, sx, sy);
                    if (field.depth[at] > 0) {
                        light = std::max(light, kHole.wallLight);
                    }
                    Colour lit = c * (light * occlusion * shadow);
                    if (field.depth[at] > 0) {
                        // Light bounces round inside a hole: its walls, dark flecks and all,
                        // never go as dark as its floor.
                        const double lift = wallFloor - lit.Luminance();
                        // The luminance weights add up to 1, so adding lift to every channel
                        // raises the luminance by just that amount: from 0.10 to a wallFloor of
                        // 0.12 adds 0.02 to each.
                        if (lift > 0) {
                            lit += Colour{lift, lift, lift};
                        }
                    }
                    sum += lit;
                }
            }
            // Clamping to the storable range happens here, after averaging, so samples brighter
            // than 1 still count in full.
            picture.setPixel(x, y, (sum * (1.0 / (kSub * kSub))).ToRgb());
        }
    }
    return picture;
}

}  // namespace assetgen
