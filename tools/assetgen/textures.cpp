/*
 * Computes the board surfaces as pure functions of position: At() picks the wood, marble or stone
 * routine by style, and each layers seeded noise into a colour. Because the seeds are fixed and
 * nothing carries over from pixel to pixel, a point has the same colour in whatever order or
 * density it is sampled. HoleFloor() and TitleTint() choose matching colours for the same style.
 * Changing a seed or a frequency changes the picture.
 */
#include "textures.h"

#include <cmath>

#include "noise.h"
#include "prng.h"

namespace assetgen {

Colour Material::At(double x, double y) const {
    switch (style_) {
        case BoardStyle::Wooden:
            return Wood(x, y);
        case BoardStyle::Marble:
            return VeinedMarble(x, y);
        case BoardStyle::Blue:
            return SpeckledStone(x, y);
    }
    return {};
}

Colour Material::Wood(double x, double y) const {
    // Static, so the fields are built once and shared by all calls; each has its own seed, which
    // keeps the effects independent.
    static const Noise axisNoise(101), depthNoise(102), ringNoise(103), fibreNoise(104),
        broadNoise(105), poreNoise(106), growthNoise(107);
    // A flat-sawn board: the growth rings are cut by a plane above the log's axis, which runs
    // along x, so they show as long bands and arches.
    const double axis = 250 + 150 * axisNoise.Fractal(x * 0.0016, 0.37, 3);
    // With its second coordinate held constant, the noise varies along x only, so the cut's depth
    // drifts slowly along the board.
    const double depth = 70 + 30 * depthNoise.Fractal(x * 0.0030, 1.71, 3);
    const double dy = y - axis;
    // Distance from the log's axis decides the ring. On the axis at depth 70, d is 70, and 70 /
    // 8.5 is about 8.2: ring 8, a fifth of the way through, before the noise is added.
    double d = std::sqrt(dy * dy + depth * depth);
    d += 4.0 * ringNoise.Fractal(x * 0.006, y * 0.030, 4);
    // Good and bad years: the rings are of uneven width and darkness.
    const double growth = d / 8.5 + 1.1 * growthNoise.At(d * 0.05, 3.3);
    const double ringIndex = std::floor(growth);
    const double f = growth - ringIndex;
    // Seeded by the ring's number, so all pixels of a ring share one darkness, between 0.45 and 1.
    Prng ringTone(HashPoint(static_cast<std::int64_t>(ringIndex), 0, 108));
    const double tone = 0.45 + 0.55 * ringTone.Uniform();
    // Early wood is light and darkens gently; late wood is a darker band that ends sharply.
    const double late = tone * Smoothstep(0.42, 0.86, f) * (1.0 - Smoothstep(0.92, 1.0, f));
    // Noise stretched along the grain: one unit spans 50 pixels in x but only about 1.3 in y,
    // which gives thin streaks.
    const double fibre = fibreNoise.Fractal(x * 0.02, y * 0.75, 3);
    const double broad = broadNoise.Fractal(x * 0.004, y * 0.006, 3);
    const double pore = Smoothstep(0.45, 0.75, poreNoise.At(x * 0.22, y * 1.8));
    const Colour light = Colour::Hex(0xE6BD86);
    const Colour dark = Colour::Hex(0xA4683A);
    double t = 0.58 * late + 0.10 * f + 0.10 * fibre + 0.16 * broad + 0.10;
    // Pores darken late wood more than early wood, but the 0.4 keeps them visible in both.
    t += 0.16 * pore * (0.4 + late);
    // The noise terms are signed and the weights can add up to more than 1, so t may leave the
    // range on either side.
    return Mix(light, dark, std::clamp(t, 0.0, 1.0));
}

Colour Material::VeinedMarble(double x, double y) const {
    static const Noise cloudNoise(201), warpX(202), warpY(203), bendNoise(204), widthNoise(205),
        maskNoise(206), fineWarp(207), fineMask(208), grainNoise(209), ghostWarp(210),
        ghostMask(211);
    const double cloud = cloudNoise.Fractal(x * 0.004, y * 0.004, 5);
    Colour c = Mix(Colour::Hex(0xF6F0EC), Colour::Hex(0xE9D9D5), Smoothstep(-0.4, 0.6, cloud));
    c = c * (0.99 + 0.02 * grainNoise.At(x * 0.8, y * 0.8));

    // Main veins: the zero lines of a slanted wave, bent by smooth noise, fading in and out.
    const double qx = x + 70 * warpX.Fractal(x * 0.0035, y * 0.0035, 4);
    // Shifting the point by up to about 70 pixels before the wave is evaluated is what makes the
    // veins wander instead of running straight.
    const double qy = y + 70 * warpY.Fractal(x * 0.0035 + 5, y * 0.0035, 4);
    const double wave =
        (qx * 0.52 + qy * 0.85) * 0.0085 + 0.9 * bendNoise.Fractal(qx * 0.006, qy * 0.006, 3);
    // Zero wherever the wave is a whole number, which puts a vein about every 118 pixels before
    // bending.
    const double v = std::fabs(std::sin(3.14159265358979 * wave));
    const double width = 0.025 + 0.035 * (0.5 + 0.5 * widthNoise.At(x * 0.012, y * 0.012));
    const double strength = Smoothstep(-0.25, 0.3, maskNoise.Fractal(x * 0.004, y * 0.004, 3));
    // Falls to 0.37 of full strength at v = width. The halo uses six times the width and is still
    // at 0.97 there, so it surrounds the core.
    const double core = std::exp(-(v / width) * (v / width)) * strength;
    const double halo = std::exp(-(v / (width * 6)) * (v / (width * 6))) * strength;

    // Fine veins: thinner, more crooked, fainter, crossing the main ones.
    const double fx = x + 18 * fineWarp.Fractal(x * 0.02, y * 0.02, 3);
    // The offset of 9 reads another part of the same field, so the y shift is not a copy of the x
    // shift.
    const double fy = y + 18 * fineWarp.Fractal(x * 0.02 + 9, y * 0.02, 3);
    // This direction is nearly at right angles to the main wave's, with veins about 50 pixels
    // apart.
    const double fineWave = (fx * -0.75 + fy * 0.66) * 0.02;
    const double fv = std::fabs(std::sin(3.14159265358979 * fineWave));
    const double fine = std::exp(-(fv / 0.03) * (fv / 0.03)) *
                        Smoothstep(0.05, 0.45, fineMask.Fractal(x * 0.006, y * 0.006, 3));

    // Ghost veins: broad, soft grey-rose drifts deep in the stone.
    const double gx = x + 50 * ghostWarp.Fractal(x * 0.005, y * 0.005, 4);
    const double gy = y + 50 * ghostWarp.Fractal(x * 0.005 + 13, y * 0.005, 4);
    const double gv = std::fabs(std::sin(3.14159265358979 * (gx * 0.9 + gy * -0.3) * 0.006));
    const double ghost = std::exp(-(gv / 0.12) * (gv / 0.12)) *
                         Smoothstep(-0.1, 0.4, ghostMask.Fractal(x * 0.005, y * 0.005, 3));

    // Painted from broad and faint to narrow and dark, since each mix covers part of what lies
    // beneath; the main vein must come last to stay crisp.
    c = Mix(c, Colour::Hex(0xDCC4C4), 0.45 * ghost);
    c = Mix(c, Colour::Hex(0xE6CACA), 0.55 * halo);
    c = Mix(c, Colour::Hex(0xD4A8AC), 0.55 * fine);
    c = Mix(c, Colour::Hex(0xB9838A), 0.85 * core);
    // Cubing confines the darkest tone to the vein's middle: a core of 1 mixes in 0.6, a core of
    // 0.5 only 0.075.
    c = Mix(c, Colour::Hex(0x8E5C64), 0.6 * core * core * core);
    return c;
}

Colour Material::SpeckledStone(double x, double y) const {
    static const Noise mottleNoise(301);
    // Granite: small crystals, each of one tone, in a blue-grey ground.
    constexpr double kCrystal = 2.4;  // pixels
    const double gx = x / kCrystal;
    const double gy = y / kCrystal;
    const auto cx = static_cast<std::int64_t>(std::floor(gx));
    const auto cy = static_cast<std::int64_t>(std::floor(gy));
    double nearest = 1e9;
    double second = 1e9;
    std::uint64_t nearestId = 0;
    std::uint64_t secondId = 0;
    // Each cell holds one randomly placed crystal point, and a neighbour's may be closer than the
    // cell's own, so the surrounding cells are searched too.
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
            // The hash depends on the cell alone, so all pixels that look at this cell agree on
            // its point and its tone.
            const std::uint64_t id = HashPoint(i, j, 310);
            Prng jitter(id);
            const double px = static_cast<double>(i) + jitter.Uniform();
            const double py = static_cast<double>(j) + jitter.Uniform();
            const double dist = (px - gx) * (px - gx) + (py - gy) * (py - gy);
            if (dist < nearest) {
                // The old nearest becomes second before it is overwritten; the border blend needs
                // both.
                second = nearest;
                secondId = nearestId;
                nearest = dist;
                nearestId = id;
            } else if (dist < second) {
                second = dist;
                secondId = id;
            }
        }
    }
    const double mottle = mottleNoise.Fractal(x * 0.006, y * 0.006, 5);
    const Colour ground = Colour::Hex(0x7E8C9E) * (1.0 + 0.09 * mottle);
    auto crystal = [&](std::uint64_t id) {
        // The changed seed gives the tone its own random sequence, apart from the one that placed
        // the point.
        Prng p(id ^ 0x5bd1e995u);
        // The thresholds make about 70% of crystals plain ground, 14% dark, 9% light, 4% blue and
        // 3% near black.
        const double kind = p.Uniform();
        const double shade = 0.94 + 0.12 * p.Uniform();
        if (kind < 0.70) {
            return ground * shade;
        }
        if (kind < 0.84) {
            return Mix(ground, Colour::Hex(0x4E5A6A), 0.4) * shade;
        }
        if (kind < 0.93) {
            return Mix(ground, Colour::Hex(0xE2E8F0), 0.4) * shade;
        }
        if (kind < 0.97) {
            return Mix(ground, Colour::Hex(0x46689A), 0.4) * shade;
        }
        return Mix(ground, Colour::Hex(0x1A1E26), 0.6);
    };
    // Blend across crystal borders a little so they do not look cut out.
    const double edge = std::sqrt(second) - std::sqrt(nearest);
    // On a border both crystals count half, so there is no jump where they swap roles. From a gap
    // of 0.25, or 0.6 pixels, the nearest stands alone.
    return Mix(crystal(secondId), crystal(nearestId), 0.5 + 0.5 * Smoothstep(0.0, 0.25, edge));
}

Colour Material::HoleFloor(double r) const {
    Colour deep;
    switch (style_) {
        case BoardStyle::Wooden:
            deep = Colour::Hex(0x2A170A);
            break;
        case BoardStyle::Marble:
            deep = Colour::Hex(0x3A3032);
            break;
        case BoardStyle::Blue:
            deep = Colour::Hex(0x161C26);
            break;
    }
    // Half brightness in the middle, rising to full at 7.2 from it and constant beyond: r = 3.6
    // gives 0.75.
    return deep * (0.5 + 0.5 * std::min(1.0, r / 7.2));
}

Colour Material::TitleTint(Colour surface) const {
    switch (style_) {
        case BoardStyle::Wooden:
            // Mixing with the surface rather than replacing it lets the grain show through the
            // title.
            return Mix(surface, Colour::Hex(0x7A4420), 0.45);
        case BoardStyle::Marble:
            return Mix(surface, Colour::Hex(0xB07A80), 0.40);
        case BoardStyle::Blue:
            return Mix(surface, Colour::Hex(0xC8D2E0), 0.35);
    }
    return surface;
}

}  // namespace assetgen
