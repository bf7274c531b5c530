// The extent of a display object, as _width, _height, getBounds and hit tests by box need it.
#pragma once

#include "swf/format/Geometry.h"

#include <QRectF>

namespace swf {

class DisplayObject;

// In the object's own coordinates (twips); empty (null rect) when it shows nothing.
QRectF localBounds(const DisplayObject& object);
// In the coordinates `toSpace` maps the object's own coordinates to.
QRectF boundsThrough(const DisplayObject& object, const QTransform& toSpace);
// The bounds scripts are told: each clip's box in its own space is mapped to its parent's as a
// box, level by level, so a turned child's box counts with all its corners.
QRectF scriptBounds(const DisplayObject& object, const QTransform& toSpace);
// The same without the width of strokes (getRect).
QRectF scriptRect(const DisplayObject& object, const QTransform& toSpace);
// The matrix from the object's coordinates to the stage's (all ancestors applied), composed level
// by level with translations kept in whole twips.
QTransform stageTransformOf(const DisplayObject& object);
// Its inverse, from the stage's coordinates to the object's, with its translation in whole twips.
QTransform stageToLocalOf(const DisplayObject& object, bool* invertible = nullptr);
// A stage point (twips) in `object`'s coordinates as _xmouse and _ymouse see it: the object's
// place on the stage counts in whole pixels, and the point and that place are each brought back
// through the inverse of its scale and rotation, in whole twips. An object scaled to nothing
// sees the point's pixels as twips.
QPointF pointerIn(const DisplayObject& object, QPointF stagePoint);

}  // namespace swf
