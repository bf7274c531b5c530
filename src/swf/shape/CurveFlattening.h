// Turns a quadratic curve into straight segments that stay within a given distance of it. The
// segments are spaced so that each one strays about equally far, which takes far fewer of them
// than halving the curve's parameter until it is flat (the method of mapping the curve onto a
// standard parabola, whose arc integral spaces the points).
#pragma once

#include <QPointF>
#include <vector>

namespace swf {

// Appends the ends of the segments from `from` to `to`, `to` last; `from` itself is not appended.
void flattenQuad(QPointF from, QPointF control, QPointF to, double tolerance, std::vector<QPointF>& out);

}  // namespace swf
