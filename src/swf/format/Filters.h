// The bitmap filters of PlaceObject3's filter list, every field as the file stores it.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Styles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace swf {

class BitmapPixels;  // a script's bitmap (runtime/BitmapPixels.h)

// A box blur run `passes` times. The sizes are stage pixels (16.16 in the file): the width of the
// box in each direction.
struct BlurAmount {
    double x = 0.0;
    double y = 0.0;
    int passes = 1;
    bool operator==(const BlurAmount&) const = default;
};

// What drop shadows, glows and bevels share: a blurred copy of the object's alpha, moved by
// `distance` stage pixels at `angle` (radians, clockwise on screen), its alpha multiplied by
// `strength`, drawn outside (or with `inner` inside) the object.
struct ShadowOptions {
    BlurAmount blur;
    double angle = 0.0;
    double distance = 0.0;
    double strength = 1.0;  // 8.8 in the file
    bool inner = false;
    bool knockout = false;        // the object itself is left out
    bool compositeSource = true;  // false also leaves the object out
    bool onTop = false;           // bevels: drawn over the object instead of under it
    bool operator==(const ShadowOptions&) const = default;
};

struct DropShadowFilter {
    Rgba color;
    ShadowOptions options;
    bool operator==(const DropShadowFilter&) const = default;
};

struct BlurFilter {
    BlurAmount blur;
    bool operator==(const BlurFilter&) const = default;
};

// A drop shadow with no angle or distance.
struct GlowFilter {
    Rgba color;
    ShadowOptions options;
    bool operator==(const GlowFilter&) const = default;
};

// The shadow colour falls on the side the angle points away from, the highlight on the other.
struct BevelFilter {
    Rgba shadowColor;
    Rgba highlightColor;
    ShadowOptions options;
    bool operator==(const BevelFilter&) const = default;
};

// The blurred alpha picks its colour from a gradient (ratio 0 ... 255 by alpha).
struct GradientGlowFilter {
    std::vector<GradientRecord> colors;
    ShadowOptions options;
    bool operator==(const GradientGlowFilter&) const = default;
};

// The gradient runs from the highlight (ratio 0) through the flat face (128) to the shadow (255).
struct GradientBevelFilter {
    std::vector<GradientRecord> colors;
    ShadowOptions options;
    bool operator==(const GradientBevelFilter&) const = default;
};

// result = sum(weight * neighbour) / divisor + bias, per channel; `columns` x `rows` weights
// row by row, centred on the pixel. Pixels outside the image are the edge pixel (`clamp`) or
// `defaultColor`.
struct ConvolutionFilter {
    int columns = 0;
    int rows = 0;
    float divisor = 1.0f;
    float bias = 0.0f;
    std::vector<float> weights;
    Rgba defaultColor{0, 0, 0, 0};
    bool clamp = true;
    bool preserveAlpha = true;
    bool operator==(const ConvolutionFilter&) const = default;
};

// Four rows of five: red, green, blue, alpha out of (r, g, b, a, 1), the offsets in colour units,
// applied to straight (not premultiplied) colour.
struct ColorMatrixFilter {
    std::array<float, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool operator==(const ColorMatrixFilter&) const = default;
};

// What a displacement map does where it would fetch a pixel from outside the picture: take it
// from the opposite side, from the nearest edge, keep the pixel unmoved, or take `color`.
enum class DisplacementMode { Wrap, Clamp, Ignore, Color };

// Moves the pixels of the object by the colours of a map: the pixel at (x, y) comes from
// (x + (componentX channel - 128) * scaleX / 256, y + ... componentY ... scaleY / 256), the map's
// corner lying at (mapX, mapY). Files have no id for it: only scripts make one, so its map is a
// script's bitmap, shared with the script while either holds it.
struct DisplacementMapFilter {
    std::shared_ptr<BitmapPixels> map;
    std::int32_t mapX = 0;
    std::int32_t mapY = 0;
    int componentX = 0;  // a colour channel: 1 red, 2 green, 4 blue, 8 alpha
    int componentY = 0;
    double scaleX = 0.0;
    double scaleY = 0.0;
    DisplacementMode mode = DisplacementMode::Wrap;
    Rgba color{0, 0, 0, 0};
    bool operator==(const DisplacementMapFilter&) const = default;
};

// In the order of the file's filter ids (0 to 7): the index of the alternative is the id. The
// displacement map, which no file holds, comes last.
using Filter = std::variant<DropShadowFilter, BlurFilter, GlowFilter, BevelFilter, GradientGlowFilter,
                            ConvolutionFilter, ColorMatrixFilter, GradientBevelFilter, DisplacementMapFilter>;

using FilterList = std::vector<Filter>;

}  // namespace swf
