#include "marbles.h"

#include <array>
#include <cmath>

#include "colour.h"

namespace assetgen {

namespace {

constexpr int kCentre = 12;              // the disc's middle pixel
constexpr int kDiscRadiusSquared = 166;  // pixel centres within this squared distance form the disc
constexpr double kSphereRadius = 12.95;  // the shaded sphere, just larger than the disc's pixels
constexpr int kSamples = 5;              // per pixel edge, for smooth shading

struct Glass {
    Colour body;   // the colour seen where the light falls
    Colour glow;   // the light gathered inside the glass, opposite the light
    double gloss;  // strength of the reflected light source
};

// Red, blue, green, yellow, purple, black, in cell order.
const std::array<Glass, kMarbleColours> kGlass = {{
    {Colour::Hex(0xD81C12), Colour::Hex(0xFF7A52), 1.0},
    {Colour::Hex(0x1E48D8), Colour::Hex(0x6FA8FF), 1.0},
    {Colour::Hex(0x16A02C), Colour::Hex(0x7CE86A), 1.0},
    {Colour::Hex(0xF2C414), Colour::Hex(0xFFF08A), 0.9},
    {Colour::Hex(0x8A26B8), Colour::Hex(0xD27CFF), 1.0},
    {Colour::Hex(0x3A3A40), Colour::Hex(0x7A7A86), 1.1},
}};

// The colour of the sphere at (dx, dy) from its middle, in pixels.
Colour ShadeSphere(const Glass& glass, double dx, double dy) {
    double d2 = (dx * dx + dy * dy) / (kSphereRadius * kSphereRadius);
    if (d2 > 0.998) {
        const double k = std::sqrt(0.998 / d2);
        dx *= k;
        dy *= k;
        d2 = 0.998;
    }
    const Vec3 n{dx / kSphereRadius, dy / kSphereRadius, std::sqrt(1.0 - d2)};
    const Vec3 light = LightDirection();
    const Vec3 half = Vec3{light.x, light.y, light.z + 1.0}.Normalised();
    const double diffuse = std::max(0.0, n.Dot(light));
    const double highlight = std::pow(std::max(0.0, n.Dot(half)), 70.0);
    const double sheen = std::pow(std::max(0.0, n.Dot(half)), 8.0);
    // Light passing through the glass gathers in a soft patch opposite the lamp.
    const double gx = dx / kSphereRadius - 0.42;
    const double gy = dy / kSphereRadius - 0.42;
    const double glow = std::exp(-(gx * gx + gy * gy) / (2 * 0.26 * 0.26));
    // The rim darkens where the glass is seen edge-on.
    const double edge = std::pow(n.z, 0.45);
    Colour c = glass.body * ((0.12 + 0.95 * std::pow(diffuse, 1.2)) * edge);
    c += glass.glow * (0.42 * glow);
    c += Colour{1, 1, 1} * (glass.gloss * (1.0 * highlight + 0.12 * sheen));
    return c;
}

// Pixel (x, y) of a cell drawn at `density` pixels per cell pixel.
Colour ShadePixel(const Glass& glass, int x, int y, int density) {
    Colour sum;
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            const double sx = (x + (i + 0.5) / kSamples) / density - (kCentre + 0.5);
            const double sy = (y + (j + 0.5) / kSamples) / density - (kCentre + 0.5);
            sum += ShadeSphere(glass, sx, sy);
        }
    }
    return sum * (1.0 / (kSamples * kSamples));
}

}  // namespace

bool InMarbleDisc(int x, int y, int density) {
    const double dx = (x + 0.5) / density - (kCentre + 0.5);
    const double dy = (y + 0.5) / density - (kCentre + 0.5);
    return dx * dx + dy * dy <= kDiscRadiusSquared;
}

QImage MarbleStrip(int density) {
    const int cell = kCellSize * density;
    QImage strip(cell * (kMarbleColours + 1), cell, QImage::Format_RGB32);
    strip.fill(Qt::black);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const bool disc = InMarbleDisc(x, y, density);
            strip.setPixel(kMaskCell * cell + x, y, disc ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            if (!disc) {
                continue;
            }
            for (int c = 0; c < kMarbleColours; ++c) {
                QRgb rgb = ShadePixel(kGlass[static_cast<std::size_t>(c)], x, y, density).ToRgb();
                if (rgb == qRgb(0, 0, 0)) {
                    rgb = qRgb(1, 1, 1);  // the disc is never taken for its surroundings
                }
                strip.setPixel(c * cell + x, y, rgb);
            }
        }
    }
    return strip;
}

void PlaceMarble(QImage& target, const QImage& strip, int x, int y, int colour) {
    for (int j = 0; j < kCellSize; ++j) {
        for (int i = 0; i < kCellSize; ++i) {
            const int tx = x + i;
            const int ty = y + j;
            if (!target.valid(tx, ty)) {
                continue;
            }
            // The same result as AND with the mask cell, then OR with the marble cell.
            const QRgb mask = strip.pixel(kMaskCell * kCellSize + i, j);
            const QRgb marble = strip.pixel(colour * kCellSize + i, j);
            const QRgb under = target.pixel(tx, ty);
            target.setPixel(tx, ty, (under & mask) | marble);
        }
    }
}

}  // namespace assetgen
