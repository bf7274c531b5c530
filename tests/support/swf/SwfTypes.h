// The values SWF records carry, as plain structs for building movies in code.
// Coordinates are twips (1/20 pixel) throughout.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace rv::swfwriter {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Rect {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// x' = scaleX * x + rotateSkew1 * y + translateX; y' = rotateSkew0 * x + scaleY * y + translateY.
struct Matrix {
    double scaleX = 1, scaleY = 1, rotateSkew0 = 0, rotateSkew1 = 0;
    int32_t translateX = 0, translateY = 0;

    static Matrix translation(int32_t x, int32_t y) { return {1, 1, 0, 0, x, y}; }
    static Matrix scale(double sx, double sy, int32_t x = 0, int32_t y = 0) { return {sx, sy, 0, 0, x, y}; }
    // Rotation by `degrees` (clockwise on screen) after a uniform scale, then a move to (x, y).
    static Matrix rotation(double degrees, double scale = 1, int32_t x = 0, int32_t y = 0);
};

// Multiply terms are 8.8 fixed point (256 = 1.0); add terms are -255..255 in colour units.
struct ColorTransform {
    int16_t mulR = 256, mulG = 256, mulB = 256, mulA = 256;
    int16_t addR = 0, addG = 0, addB = 0, addA = 0;

    bool hasMultiply() const { return mulR != 256 || mulG != 256 || mulB != 256 || mulA != 256; }
    bool hasAdd() const { return addR != 0 || addG != 0 || addB != 0 || addA != 0; }
    static ColorTransform alpha(double factor);
};

struct GradientStop {
    uint8_t ratio = 0;
    Rgba color;
};

struct Gradient {
    enum Spread : uint8_t { Pad = 0, Reflect = 1, Repeat = 2 };
    enum Interpolation : uint8_t { Normal = 0, LinearRgb = 1 };
    Spread spread = Pad;
    Interpolation interpolation = Normal;
    std::vector<GradientStop> stops;
    double focalPoint = 0;  // -1..1, written only for focal fills
};

// Gradients live in a square from -16384 to 16384 twips mapped by the fill's matrix;
// bitmaps are 1 twip per pixel before their matrix (scale 20 shows them at 1:1).
struct FillStyle {
    enum Type : uint8_t {
        Solid = 0x00,
        Linear = 0x10,
        Radial = 0x12,
        Focal = 0x13,
        RepeatingBitmap = 0x40,
        ClippedBitmap = 0x41,
        RepeatingBitmapNoSmoothing = 0x42,
        ClippedBitmapNoSmoothing = 0x43,
    };
    Type type = Solid;
    Rgba color;
    Matrix matrix;
    Gradient gradient;
    uint16_t bitmapId = 0;

    static FillStyle solid(Rgba color) { return {Solid, color, {}, {}, 0}; }
    static FillStyle linear(Matrix m, Gradient g) { return {Linear, {}, m, std::move(g), 0}; }
    static FillStyle radial(Matrix m, Gradient g) { return {Radial, {}, m, std::move(g), 0}; }
    static FillStyle focal(Matrix m, Gradient g) { return {Focal, {}, m, std::move(g), 0}; }
    static FillStyle bitmap(uint16_t id, Matrix m, bool clipped = false, bool smoothed = true);
};

// The gradient matrix that stretches the gradient square over a box of the given size,
// centred on (x, y): linear gradients run left to right, radial ones fill the box.
Matrix gradientBox(int32_t width, int32_t height, int32_t x = 0, int32_t y = 0, double degrees = 0);

// The LINESTYLE2 options of DefineShape4 and DefineMorphShape2 strokes.
struct StrokeOptions {
    enum Cap : uint8_t { RoundCap = 0, NoCap = 1, SquareCap = 2 };
    enum Join : uint8_t { RoundJoin = 0, BevelJoin = 1, MiterJoin = 2 };
    Cap startCap = RoundCap, endCap = RoundCap;
    Join join = RoundJoin;
    double miterLimit = 3;  // written only for miter joins
    bool noHScale = false, noVScale = false, pixelHinting = false, noClose = false;
};

// Width and colour are all that DefineShape 1-3 keep; options and fill are DefineShape4's.
struct LineStyle {
    uint16_t width = 20;
    Rgba color;
    StrokeOptions options;
    std::optional<FillStyle> fill;
};

// A morph's fill: start and end values interpolated by the placement's ratio.
struct MorphFillStyle {
    FillStyle::Type type = FillStyle::Solid;
    Rgba startColor, endColor;
    Matrix startMatrix, endMatrix;
    std::vector<GradientStop> startStops, endStops;  // same count
    uint16_t bitmapId = 0;
};

struct MorphLineStyle {
    uint16_t startWidth = 20, endWidth = 20;
    Rgba startColor, endColor;
    StrokeOptions options;               // DefineMorphShape2 only
    std::optional<MorphFillStyle> fill;  // DefineMorphShape2 only
};

}  // namespace rv::swfwriter
