// The device pixels an object's drawing may touch, for sizing the layers it is drawn into: the
// extent of its shapes, bitmaps and children through a transform, with room for strokes that do
// not scale and for antialiasing. Kinds whose extent is not known here may reach anywhere.
#pragma once

#include "swf/runtime/DisplayObject.h"

#include <QRect>
#include <QTransform>
#include <optional>

namespace swf::render {

// What bounds are asked for: what the object shows, or the area it covers as a mask, where scroll
// rectangles move what they hold but do not cut it.
enum class Reach { Drawn, MaskArea };

// Whole device pixels; std::nullopt when the object may draw anywhere, an empty rect when it
// draws nothing.
std::optional<QRect> drawnBounds(const DisplayObject& object, const QTransform& toDevice, Reach reach = Reach::Drawn);

// The rectangle in twips that a scroll rectangle shows, in the object's own coordinates once it
// is moved to the origin.
QRectF scrollWindow(const QRectF& scrollRect);

}  // namespace swf::render
