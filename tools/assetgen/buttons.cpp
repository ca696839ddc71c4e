#include "buttons.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "colour.h"
#include "lettering.h"
#include "ui/captions.h"
#include "ui/window_layout.h"

namespace assetgen {

namespace {

// What each palette index stands for; the tables give each a colour per style.
enum Ink : std::uint8_t {
    kBlack = 0,
    kText75,  // caption edge pixels, three parts black
    kText50,
    kText25,
    kFrame,
    kShadowDark,
    kShadow,
    kFaceDark,
    kFace,
    kFaceLight,
    kHighlight,
    kHighlightBright,
    kPanel,
    kPlate,
    kPlateDark,
    kPlateLight,
};
static_assert(kBlack == tarko::kCaptionBlack && kText75 == tarko::kCaptionInk75 &&
              kText50 == tarko::kCaptionInk50 && kText25 == tarko::kCaptionInk25 &&
              kFace == tarko::kCaptionFace);

// A place in the strip; the window's layout names where each face lies.
using Box = tarko::StripBox;
using tarko::kPlateBox;

// The strip is drawn at `k` pixels per strip pixel (1 or 2); every Box is in strip pixels.
Box Scaled(Box b, int k) {
    return Box{b.left * k, b.top * k, b.width * k, b.height * k};
}

void Fill(IndexedPicture& p, Box b, Ink ink, int k) {
    const Box d = Scaled(b, k);
    for (int y = d.top; y < d.top + d.height; ++y) {
        for (int x = d.left; x < d.left + d.width; ++x) {
            p.At(x, y) = ink;
        }
    }
}

// One ring of a bevel, `inset` pixels in from the box's edge: `light` on top and left, `dark`
// on bottom and right (dark wins the two corners where they meet). At k pixels per strip pixel
// the ring is k pixels thick.
void Ring(IndexedPicture& p, Box b, int inset, Ink light, Ink dark, int k) {
    const Box d = Scaled(b, k);
    for (int line = inset * k; line < (inset + 1) * k; ++line) {
        const int l = d.left + line;
        const int t = d.top + line;
        const int r = d.left + d.width - 1 - line;
        const int bt = d.top + d.height - 1 - line;
        for (int x = l; x <= r; ++x) {
            p.At(x, t) = light;
        }
        for (int y = t; y <= bt; ++y) {
            p.At(l, y) = light;
        }
        for (int x = l; x <= r; ++x) {
            p.At(x, bt) = dark;
        }
        for (int y = t; y <= bt; ++y) {
            p.At(r, y) = dark;
        }
    }
}

// A framed face, raised or sunken, with its flat middle filled.
// The small minimise face has room for two rings of bevel inside its frame; the others for three.
void Bevel(IndexedPicture& p, Box b, bool pressed, int k, int rings = 3) {
    Fill(p, b, kFace, k);
    Ring(p, b, 0, kFrame, kFrame, k);
    if (pressed) {
        Ring(p, b, 1, kShadowDark, kFaceLight, k);
        Ring(p, b, 2, kShadow, kFace, k);
    } else {
        Ring(p, b, 1, kHighlightBright, kShadowDark, k);
        Ring(p, b, 2, kHighlight, kShadow, k);
    }
    if (rings > 2) {
        Ring(p, b, 3, pressed ? kFaceDark : kFaceLight, pressed ? kFace : kFaceDark, k);
    }
}

// Draws `caption` in black, centred in `b` (moved one pixel down and right when pressed), with its
// antialiased edge in the three caption inks; the window redraws captions the same way.
void Caption(IndexedPicture& p, Box b, const char* caption, bool pressed, int k) {
    const Box d = Scaled(b, k);
    const std::vector<std::uint8_t> inks = tarko::CaptionInks(
        QSize(d.width, d.height), QString::fromUtf8(caption),
        LetteringFont(Face::SansBold, tarko::kCaptionPixels * k), pressed ? k : 0);
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const std::uint8_t ink = inks[static_cast<std::size_t>(y * d.width + x)];
            if (ink != tarko::kNoInk) {
                p.At(d.left + x, d.top + y) = ink;
            }
        }
    }
}

void Plate(IndexedPicture& p, int k) {
    const Box b = kPlateBox;
    Fill(p, b, kPlate, k);
    Ring(p, b, 0, kShadow, kPlateLight, k);
    Ring(p, b, 1, kPlateDark, kHighlight, k);
    // The status line is widened by copies of columns 2 to 92, each placed over the last column
    // of the copy before: the right edge is that one column, and column 91 is plain plate.
    const int inner = b.left + b.width - 2;
    for (int y = b.top * k; y < (b.top + b.height) * k; ++y) {
        for (int i = 0; i < k; ++i) {
            p.At(inner * k + i, y) = p.At((b.left + 2) * k + i, y);
        }
    }
}

void MinimiseFace(IndexedPicture& p, Box b, bool pressed, int k) {
    Bevel(p, b, pressed, k, 2);
    const int shift = pressed ? 1 : 0;
    Fill(p, Box{b.left + 6 + shift, b.top + 12 + shift, 8, 2}, kBlack, k);
}

void RollDieFace(IndexedPicture& p, Box whole, const char* caption, bool pressed, int k) {
    Fill(p, whole, kPanel, k);
    Ring(p, whole, 0, kFrame, kFrame, k);
    // The left part stays a flat panel for the die; the caption is a face of its own.
    const Box face{whole.left + 52, whole.top, whole.width - 52, whole.height};
    Bevel(p, face, pressed, k);
    Caption(p, Box{face.left + 4, face.top + 4, face.width - 8, face.height - 8}, caption, pressed,
            k);
}

}  // namespace

IndexedPicture ButtonStrip(int density) {
    const int k = density;
    IndexedPicture strip{kStripWidth * k, kStripHeight * k,
                         std::vector<std::uint8_t>(kStripWidth * kStripHeight * k * k, kFace)};
    for (const tarko::ButtonPlace& button : tarko::kButtonPlaces) {
        for (const bool pressed : {false, true}) {
            const Box face = pressed ? button.pressed : button.raised;
            if (button.id == tarko::kRollDieId) {
                RollDieFace(strip, face, button.caption, pressed, k);
            } else if (button.id == tarko::kMinimiseId) {
                MinimiseFace(strip, face, pressed, k);
            } else {
                Bevel(strip, face, pressed, k);
                Caption(strip, Box{face.left + 4, face.top + 4, face.width - 8, face.height - 8},
                        button.caption, pressed, k);
            }
        }
    }
    Plate(strip, k);
    return strip;
}

Palette16 ButtonPalette(BoardStyle style) {
    // The colours of the inks kFrame to kPlateLight, in that order, of each style.
    using Tones = std::array<unsigned, kPlateLight - kFrame + 1>;
    static constexpr Tones kWooden{0x3A2210, 0x6E4622, 0x9C6E3E, 0xC0915A, 0xD4A970, 0xE2BE88,
                                   0xEED3A6, 0xFBEBCF, 0xBF935C, 0xF6E8CC, 0x5A3618, 0xFFF8EA};
    static constexpr Tones kMarble{0x4A3020, 0x6E5440, 0x9A8A76, 0xB8AE9E, 0xCEC6B8, 0xDCD6CA,
                                   0xE8E4DA, 0xF8F6F0, 0xBFB6A6, 0xF4F1EA, 0x5E4632, 0xFFFFFF};
    static constexpr Tones kBlue{0x1C2634, 0x445468, 0x66788E, 0x8596AC, 0x9DAEC3, 0xB3C1D3,
                                 0xC8D3E2, 0xE6ECF5, 0x8FA1B7, 0xE6ECF3, 0x3A4A5E, 0xFFFFFF};
    const Tones& t = style == BoardStyle::Wooden   ? kWooden
                     : style == BoardStyle::Marble ? kMarble
                                                   : kBlue;
    const Colour face = Colour::Hex(t[kFace - kFrame]);
    Palette16 p{};
    p[kBlack] = qRgb(0, 0, 0);
    p[kText75] = Mix(face, Colour{}, 0.75).ToRgb();
    p[kText50] = Mix(face, Colour{}, 0.50).ToRgb();
    p[kText25] = Mix(face, Colour{}, 0.25).ToRgb();
    for (int ink = kFrame; ink <= kPlateLight; ++ink) {
        p[ink] = Colour::Hex(t[ink - kFrame]).ToRgb();
    }
    return p;
}

QImage ColouredStrip(const IndexedPicture& strip, BoardStyle style) {
    const Palette16 palette = ButtonPalette(style);
    QImage image(strip.width, strip.height, QImage::Format_RGB32);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            image.setPixel(x, y, palette[strip.At(x, y)]);
        }
    }
    return image;
}

}  // namespace assetgen
