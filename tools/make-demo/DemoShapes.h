// The demo's outlines: background, vortex arms, glow, picture card, morph, title and mask.
// Sizes are in pixels of the 640x480 stage; the shapes are in twips, centred on their origin
// unless said otherwise.
#pragma once

#include "Shape.h"

#include <cstdint>

namespace rv::demo {

constexpr int32_t twips(double pixels) { return static_cast<int32_t>(pixels * 20 + (pixels < 0 ? -0.5 : 0.5)); }

swfwriter::Shape backgroundShape(int width, int height);  // from (0, 0)
// A repeating bitmap over (-tile, -tile)..(width, height), so it can slide by one tile.
swfwriter::Shape starFieldShape(uint16_t bitmapId, int tile, int width, int height);
swfwriter::Shape haloShape(double radius);
swfwriter::Shape vortexArmsShape(double radius, int arms);
swfwriter::Shape vortexCoreShape(double radius);
swfwriter::Shape pictureCardShape(uint16_t bitmapId, int width, int height);
swfwriter::Shape cardShadowShape(int width, int height);
swfwriter::MorphShape starToCircleMorph(double radius);
swfwriter::Shape titleShape(double unit, double strokeWidth);  // "REEL VORTEX" in strokes
swfwriter::Shape maskBandShape(double width, double height);

}  // namespace rv::demo
