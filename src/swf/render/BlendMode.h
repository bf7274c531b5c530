// The blend modes of display objects as compositing operations on premultiplied ARGB images.
// An object with any mode but normal is drawn whole into a layer of its own, which is then
// composed onto the layer that encloses it (its nearest ancestor drawn into a layer, or the stage).
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

namespace swf::render {

// The format's values; 0 is read as normal.
enum class BlendMode : std::uint8_t {
    Normal = 1,
    Layer = 2,
    Multiply = 3,
    Screen = 4,
    Lighten = 5,
    Darken = 6,
    Difference = 7,
    Add = 8,
    Subtract = 9,
    Invert = 10,
    Alpha = 11,
    Erase = 12,
    Overlay = 13,
    HardLight = 14,
};

// Values the format does not define draw as normal.
BlendMode blendModeOf(std::uint8_t value);

// Whether the object must be drawn into a layer of its own first: every mode but normal.
inline bool needsOwnLayer(BlendMode mode) { return mode != BlendMode::Normal; }

// Alpha and erase change the layer that encloses the object (the nearest ancestor drawn into a
// layer of its own: any blend mode but normal, filters or a cached bitmap). Where that is the
// stage itself, the player draws such an object not at all.
inline bool actsOnEnclosingLayer(BlendMode mode) { return mode == BlendMode::Alpha || mode == BlendMode::Erase; }

// Composes `layer` onto `below` with its top-left corner at `at` (pixels of `below`); the part
// outside `below` is dropped. Both images are Format_ARGB32_Premultiplied.
//   normal, layer: the layer over what is below
//   multiply, screen, lighten, darken, difference, overlay, hard light: the separable modes,
//     blended where both are opaque, each showing alone where the other is transparent
//   add, subtract: premultiplied colour added to / taken from what is below, with a ceiling and
//     a floor
//   invert: what is below inverted where the layer covers it
//   alpha, erase: what is below keeps the layer's alpha / loses it; the layer's colours are unseen.
//     Both act only within the layer's rectangle (the object's bounds): outside it the enclosing
//     layer stays as it was. With no enclosing layer but the stage, the player draws neither.
void composite(QImage& below, QPoint at, const QImage& layer, BlendMode mode);

// Composes `layer` in the normal mode as `composite` does, each of its pixels first keeping only
// what `coverage` (Format_Alpha8, the layer's size) covers of it: a masked layer in one pass.
void compositeCovered(QImage& below, QPoint at, const QImage& layer, const QImage& coverage);

}  // namespace swf::render
