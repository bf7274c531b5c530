// Procedural pictures: a sky, a sun, two mountain ridges and their reflection; a star field.
#include "DemoPictures.h"

#include <algorithm>
#include <cmath>

namespace rv::demo {
namespace {

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour sky(double x, double y, double horizon) {
    Colour c = mix({38, 28, 108}, {255, 140, 92}, std::pow(y / horizon, 1.6));
    const double sunX = horizon * 1.45, sunY = horizon * 0.8, sunRadius = horizon * 0.24;
    const double d = std::hypot(x - sunX, y - sunY);
    const double glow = std::exp(-std::pow(d / (sunRadius * 2.2), 2));
    c = mix(c, {255, 214, 150}, glow * 0.7);
    if (d < sunRadius) c = mix(c, {255, 244, 200}, std::min(1.0, (sunRadius - d) / 1.5));
    return c;
}

double ridge(double x, double base, double a, double f, double phase) {
    return base + a * std::sin(x * f + phase) + a * 0.5 * std::sin(x * f * 2.7 + phase * 1.7);
}

}  // namespace

QImage landscapePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    const double horizon = height * 0.62, shore = height * 0.74;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour c;
            if (y < shore) {
                c = sky(x, y, shore);
                if (y > ridge(x, horizon * 0.86, height * 0.06, 0.07, 1.0)) c = mix({92, 52, 110}, c, 0.25);
                if (y > ridge(x, horizon * 1.06, height * 0.05, 0.05, 2.3)) c = {52, 30, 70};
            } else {
                // The water mirrors the sky above the shore, darker, broken by ripples.
                const double mirrored = 2 * shore - y - 2 * std::sin(y * 1.3 + x * 0.07);
                c = mix(sky(x, std::max(0.0, mirrored), shore), {20, 16, 50}, 0.45 + (y - shore) / height);
            }
            image.setPixel(x, y, qRgb(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)));
        }
    }
    return image;
}

PalettePicture starTile(int size) {
    PalettePicture tile{
        size,
        size,
        {{0, 0, 0, 0}, {255, 255, 255, 255}, {170, 200, 255, 255}, {110, 130, 220, 255}, {255, 220, 170, 255}},
        QByteArray(size * size, '\0')};
    // Opaque stars on a clear ground: the colours read the same premultiplied or not.
    uint32_t seed = 20261213;
    auto next = [&seed](int range) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < size / 4; ++i) {
        const int x = next(size), y = next(size), colour = 1 + next(4);
        tile.indices[y * size + x] = static_cast<char>(colour);
        if (i % 5 == 0) {  // a few brighter stars get a small cross
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int px = (x + dx + size) % size, py = (y + dy + size) % size;
                tile.indices[py * size + px] = static_cast<char>(3);
            }
        }
    }
    return tile;
}

}  // namespace rv::demo
