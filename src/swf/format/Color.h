// Colours and colour transforms as the format stores them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace swf {

// Straight (not premultiplied) colour; RGB records read with alpha 255.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// Multipliers are 8.8 fixed point (256 = 1.0); adds are in colour units (-255 ... 255 in practice).
// result = clamp(value * mult / 256 + add, 0, 255) per channel, alpha included.
struct ColorTransform {
    std::int16_t rMult = 256;
    std::int16_t gMult = 256;
    std::int16_t bMult = 256;
    std::int16_t aMult = 256;
    std::int16_t rAdd = 0;
    std::int16_t gAdd = 0;
    std::int16_t bAdd = 0;
    std::int16_t aAdd = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }

    Rgba apply(Rgba c) const {
        return {channel(c.r, rMult, rAdd), channel(c.g, gMult, gAdd), channel(c.b, bMult, bAdd),
                channel(c.a, aMult, aAdd)};
    }

    // The transform that applies `inner` first and then this one (parent * child).
    ColorTransform operator*(const ColorTransform& inner) const {
        return {mul(rMult, inner.rMult),      mul(gMult, inner.gMult),      mul(bMult, inner.bMult),
                mul(aMult, inner.aMult),      add(rMult, inner.rAdd, rAdd), add(gMult, inner.gAdd, gAdd),
                add(bMult, inner.bAdd, bAdd), add(aMult, inner.aAdd, aAdd)};
    }
    bool operator==(const ColorTransform&) const = default;

private:
    static std::uint8_t channel(std::uint8_t v, std::int16_t mult, std::int16_t addend) {
        return static_cast<std::uint8_t>(std::clamp(v * mult / 256 + addend, 0, 255));
    }
    static std::int16_t clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
    static std::int16_t mul(std::int16_t outer, std::int16_t inner) { return clamp16(outer * inner / 256); }
    static std::int16_t add(std::int16_t outerMult, std::int16_t innerAdd, std::int16_t outerAdd) {
        return clamp16(innerAdd * outerMult / 256 + outerAdd);
    }
};

}  // namespace swf
