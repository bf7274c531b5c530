// The pixels a shape covers when drawn without antialiasing, as the player's low quality draws
// it: curves become straight segments within a tenth of a pixel in the shape's own space, and a
// pixel is covered when its centre lies inside. A centre exactly on an edge belongs to the area
// to the right of or below that edge. Qt's aliased fill rounds points to 1/64 of a pixel first,
// which moves pixels next to almost-tied edges; this keeps them to 1/65536.
#pragma once

#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>

namespace swf::render {

// Largest distance between a curve and the segments that stand for it, in twips for a shape's
// own paths and in pixels for paths already on the device.
inline constexpr double ShapeCurveTolerance = 2.0;
inline constexpr double DeviceCurveTolerance = ShapeCurveTolerance / 20.0;

// The covered pixels of `path` (drawn through `toDevice`) within `bounds`; `curveTolerance` is in
// the path's units.
QRegion aliasedArea(const QPainterPath& path, const QTransform& toDevice, const QRect& bounds,
                    double curveTolerance = ShapeCurveTolerance);

}  // namespace swf::render
