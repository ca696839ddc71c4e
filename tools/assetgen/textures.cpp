#include "textures.h"

#include <cmath>

#include "noise.h"
#include "prng.h"

namespace assetgen {

Colour Material::At(int x, int y) const {
    switch (style_) {
        case BoardStyle::Wooden:
            return Wood(x + 0.5, y + 0.5);
        case BoardStyle::Marble:
            return VeinedMarble(x + 0.5, y + 0.5);
        case BoardStyle::Blue:
            return SpeckledStone(x, y);
    }
    return {};
}

Colour Material::Wood(double x, double y) const {
    static const Noise axisNoise(101), depthNoise(102), ringNoise(103), fibreNoise(104),
        broadNoise(105), poreNoise(106);
    // A flat-sawn board: the growth rings are cut by a plane above the log's axis, which runs
    // along x, so they show as long bands and arches.
    const double axis = 250 + 150 * axisNoise.Fractal(x * 0.0016, 0.37, 3);
    const double depth = 70 + 30 * depthNoise.Fractal(x * 0.0030, 1.71, 3);
    const double dy = y - axis;
    double d = std::sqrt(dy * dy + depth * depth);
    d += 4.0 * ringNoise.Fractal(x * 0.006, y * 0.030, 4);
    const double ring = d / 7.5;
    const double f = ring - std::floor(ring);
    // Early wood is light, late wood a thin darker band that ends sharply.
    const double late = Smoothstep(0.50, 0.88, f) * (1.0 - Smoothstep(0.93, 1.0, f));
    const double fibre = fibreNoise.Fractal(x * 0.018, y * 0.80, 3);
    const double broad = broadNoise.Fractal(x * 0.004, y * 0.006, 3);
    const double pore = poreNoise.At(x * 0.35, y * 1.6);
    const Colour light = Colour::Hex(0xE0B47C);
    const Colour dark = Colour::Hex(0xA8703C);
    double t = 0.62 * late + 0.10 * fibre + 0.18 * broad + 0.18;
    t += pore > 0.55 ? 0.18 * late : 0.0;
    return Mix(light, dark, std::clamp(t, 0.0, 1.0));
}

Colour Material::VeinedMarble(double x, double y) const {
    static const Noise cloudNoise(201), warpNoise(202), veinNoise(203), fineNoise(204),
        grainNoise(205);
    const double cloud = cloudNoise.Fractal(x * 0.005, y * 0.005, 5);
    Colour base = Mix(Colour::Hex(0xF4EEEA), Colour::Hex(0xEAD9D6), 0.5 + 0.6 * cloud);
    base = base * (0.985 + 0.03 * grainNoise.At(x * 0.7, y * 0.7));
    // Veins: a wave bent by turbulence, kept only near its zero crossings.
    const double warp = warpNoise.Turbulence(x * 0.0045, y * 0.0045, 6);
    const double wave = std::sin((x * 0.62 + y * 0.78) * 0.016 + 9.0 * warp);
    const double vein = std::pow(1.0 - std::fabs(wave), 14.0);
    const double fineWarp = fineNoise.Turbulence(x * 0.011 + 40, y * 0.011, 5);
    const double fineWave = std::sin((x * -0.45 + y * 0.9) * 0.03 + 7.0 * fineWarp);
    const double fine = std::pow(1.0 - std::fabs(fineWave), 40.0);
    Colour c = Mix(base, Colour::Hex(0xC99094), 0.55 * vein);
    c = Mix(c, Colour::Hex(0x9E6E74), 0.45 * vein * vein);
    c = Mix(c, Colour::Hex(0xD7AFB0), 0.45 * fine);
    return c;
}

Colour Material::SpeckledStone(int x, int y) const {
    static const Noise mottleNoise(301), darkNoise(302), lightNoise(303), blueNoise(304);
    const double fx = x + 0.5;
    const double fy = y + 0.5;
    const double mottle = mottleNoise.Fractal(fx * 0.008, fy * 0.008, 5);
    Colour c = Colour::Hex(0x7C8A9C) * (1.0 + 0.10 * mottle);
    Prng grain(HashPoint(x, y, 305));
    c = c * (1.0 + 0.07 * grain.Signed());
    const double darkFleck = Smoothstep(0.42, 0.62, darkNoise.At(fx * 0.42, fy * 0.42));
    c = Mix(c, Colour::Hex(0x2E3440), 0.85 * darkFleck);
    const double lightFleck = Smoothstep(0.50, 0.68, lightNoise.At(fx * 0.55 + 91, fy * 0.55));
    c = Mix(c, Colour::Hex(0xDDE3EC), 0.80 * lightFleck);
    const double blueFleck = Smoothstep(0.55, 0.70, blueNoise.At(fx * 0.30, fy * 0.30 + 17));
    c = Mix(c, Colour::Hex(0x4A6C9A), 0.7 * blueFleck);
    const double dot = grain.Uniform();
    if (dot < 0.025) {
        c = Mix(c, Colour::Hex(0x1C2028), 0.8);
    } else if (dot > 0.985) {
        c = Mix(c, Colour::Hex(0xF2F4F8), 0.7);
    }
    return c;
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
    return deep * (0.5 + 0.5 * std::min(1.0, r / 7.2));
}

Colour Material::TitleTint(Colour surface) const {
    switch (style_) {
        case BoardStyle::Wooden:
            return Mix(surface, Colour::Hex(0x7A4420), 0.45);
        case BoardStyle::Marble:
            return Mix(surface, Colour::Hex(0xB07A80), 0.40);
        case BoardStyle::Blue:
            return Mix(surface, Colour::Hex(0xC8D2E0), 0.35);
    }
    return surface;
}

}  // namespace assetgen
