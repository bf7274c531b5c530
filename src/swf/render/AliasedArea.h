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

// Largest distance in twips between a curve and the segments that stand for it.
inline constexpr double AliasedCurveTolerance = 2.0;

// The covered pixels of `path` (in twips, drawn through `toDevice`) within `bounds`.
QRegion aliasedArea(const QPainterPath& path, const QTransform& toDevice, const QRect& bounds);

}  // namespace swf::render
