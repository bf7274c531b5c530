// Fill and line styles of shapes and morph shapes.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

enum class SpreadMode : std::uint8_t { Pad = 0, Reflect = 1, Repeat = 2 };
enum class InterpolationMode : std::uint8_t { Normal = 0, LinearRgb = 1 };

struct GradientRecord {
    std::uint8_t ratio = 0;  // 0 ... 255 along the gradient
    Rgba color;
    bool operator==(const GradientRecord&) const = default;
};

// Gradients live in a square from -16384 to 16384 units, mapped to the shape by the fill's matrix.
struct Gradient {
    SpreadMode spread = SpreadMode::Pad;
    InterpolationMode interpolation = InterpolationMode::Normal;
    std::vector<GradientRecord> records;
    double focalPoint = 0.0;  // -1 ... 1, focal radial gradients only
    bool operator==(const Gradient&) const = default;
};

// The values are the format's fill style type codes.
enum class FillType : std::uint8_t {
    Solid = 0x00,
    LinearGradient = 0x10,
    RadialGradient = 0x12,
    FocalRadialGradient = 0x13,
    RepeatingBitmap = 0x40,
    ClippedBitmap = 0x41,
    NonSmoothedRepeatingBitmap = 0x42,
    NonSmoothedClippedBitmap = 0x43,
};

struct FillStyle {
    FillType type = FillType::Solid;
    Rgba color;                  // Solid
    Matrix matrix;               // gradients and bitmaps: gradient square / bitmap pixels -> shape twips
    Gradient gradient;           // gradients
    std::uint16_t bitmapId = 0;  // bitmaps; 0xFFFF or an unknown id draws nothing

    bool isGradient() const {
        return type == FillType::LinearGradient || type == FillType::RadialGradient ||
               type == FillType::FocalRadialGradient;
    }
    bool isBitmap() const { return (static_cast<std::uint8_t>(type) & 0x40) != 0; }
    bool isRepeatingBitmap() const {
        return type == FillType::RepeatingBitmap || type == FillType::NonSmoothedRepeatingBitmap;
    }
    bool isSmoothedBitmap() const { return type == FillType::RepeatingBitmap || type == FillType::ClippedBitmap; }
    bool operator==(const FillStyle&) const = default;
};

enum class CapStyle : std::uint8_t { Round = 0, None = 1, Square = 2 };
enum class JoinStyle : std::uint8_t { Round = 0, Bevel = 1, Miter = 2 };

// LINESTYLE (shapes 1-3) and LINESTYLE2 (shape 4); the LINESTYLE fields take their defaults
// (round caps and joins, scaling both ways).
struct LineStyle {
    std::uint16_t width = 0;  // twips; 0 is a hairline
    Rgba color;
    CapStyle startCap = CapStyle::Round;
    CapStyle endCap = CapStyle::Round;
    JoinStyle join = JoinStyle::Round;
    double miterLimit = 3.0;  // miter joins only (8.8 in the file)
    bool noHScale = false;
    bool noVScale = false;
    bool pixelHinting = false;
    bool noClose = false;
    std::optional<FillStyle> fill;  // stroke painted with a fill instead of `color`
    bool operator==(const LineStyle&) const = default;
};

using FillStyles = std::vector<FillStyle>;
using LineStyles = std::vector<LineStyle>;

}  // namespace swf
