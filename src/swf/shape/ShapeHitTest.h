// Whether a point falls on a compiled shape: inside one of its fills or on one of its lines.
// The paths are those the renderer draws, so what is hit is what is seen.
#pragma once

#include "swf/shape/ShapeCompiler.h"

#include <QPointF>

namespace swf {

// `point` in the shape's own coordinates (twips).
bool shapeContains(const CompiledShape& shape, QPointF point);

}  // namespace swf
