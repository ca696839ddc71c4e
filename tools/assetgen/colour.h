// Linear colour arithmetic in floating point, and the one light that shines on every picture.
#pragma once

#include <QRgb>
#include <algorithm>
#include <cmath>

namespace assetgen {

/// A colour with channels in [0, 1] (values outside are clamped when stored).
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;

    friend Colour operator+(Colour a, Colour c) { return {a.r + c.r, a.g + c.g, a.b + c.b}; }
    friend Colour operator-(Colour a, Colour c) { return {a.r - c.r, a.g - c.g, a.b - c.b}; }
    friend Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
    friend Colour operator*(Colour a, Colour c) { return {a.r * c.r, a.g * c.g, a.b * c.b}; }
    Colour& operator+=(Colour c) { return *this = *this + c; }

    double Luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }

    QRgb ToRgb() const {
        auto channel = [](double v) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
        };
        return qRgb(channel(r), channel(g), channel(b));
    }

    static Colour FromRgb(QRgb c) { return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0}; }
    static Colour Hex(unsigned v) {
        return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
    }
};

inline Colour Mix(Colour a, Colour b, double t) {
    return a + (b - a) * t;
}

inline double Smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

/// A direction in space: x to the right, y downwards (as on the screen), z out of the picture.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    double Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 Normalised() const {
        const double n = std::sqrt(x * x + y * y + z * z);
        return {x / n, y / n, z / n};
    }
};

/// Light falls from the upper left, in front of the picture.
inline Vec3 LightDirection() {
    return Vec3{-1.0, -1.0, 1.3}.Normalised();
}

}  // namespace assetgen
