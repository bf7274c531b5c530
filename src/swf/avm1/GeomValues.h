// Points and rectangles handed to and taken from scripts: made with flash.geom's classes when
// the movie has them (plain objects with the same fields otherwise), and read from any object
// with the fields.
#pragma once

#include "swf/avm1/Value.h"

#include <QPointF>
#include <QRectF>
#include <optional>

namespace swf::avm1 {

class Activation;

Value newPoint(Activation& activation, QPointF point);
Value newRectangle(Activation& activation, const QRectF& rect);

// x and y of any object (what toNumber makes of them); none for values that are no object.
std::optional<QPointF> pointOf(Activation& activation, const Value& value);
// x, y, width and height of any object; none for values that are no object.
std::optional<QRectF> rectangleOf(Activation& activation, const Value& value);

}  // namespace swf::avm1
