// PlaceObject3's FILTERLIST written from plain structs, for movies with filters built in code.
#pragma once

#include "SwfTypes.h"

#include <QByteArray>
#include <array>
#include <variant>
#include <vector>

namespace rv::swfwriter {

// Blur sizes and distances are stage pixels, angles radians, as the file stores them.
struct ShadowFields {
    double blurX = 4, blurY = 4;
    double angle = 0, distance = 0;  // not written for glows
    double strength = 1;
    bool inner = false, knockout = false, compositeSource = true, onTop = false;
    uint8_t passes = 1;
};

struct DropShadow {
    Rgba color;
    ShadowFields fields;
};
struct Blur {
    double blurX = 4, blurY = 4;
    uint8_t passes = 1;
};
struct Glow {
    Rgba color;
    ShadowFields fields;
};
struct Bevel {
    Rgba shadow, highlight;
    ShadowFields fields;
};
struct GradientGlow {
    std::vector<GradientStop> stops;
    ShadowFields fields;
};
struct GradientBevel {
    std::vector<GradientStop> stops;
    ShadowFields fields;
};
struct Convolution {
    uint8_t columns = 3, rows = 3;
    float divisor = 1, bias = 0;
    std::vector<float> weights;  // columns * rows, row by row
    Rgba defaultColor{0, 0, 0, 0};
    bool clamp = true, preserveAlpha = true;
};
struct ColorMatrix {
    std::array<float, 20> matrix{};
};

using Filter = std::variant<DropShadow, Blur, Glow, Bevel, GradientGlow, Convolution, ColorMatrix, GradientBevel>;

// The count byte and the filters, ready for Placement::filters.
QByteArray filterList(const std::vector<Filter>& filters);

}  // namespace rv::swfwriter
