#include "swf/render/ScaleNine.h"

#include <algorithm>
#include <cmath>

namespace swf::render {

ScaleNine::Axis ScaleNine::axisOf(double start, double low, double high, double end, double scale) {
    Axis axis{start, std::clamp(low, start, end), std::clamp(high, start, end), end, 0, 0};
    axis.high = std::max(axis.high, axis.low);
    const double size = std::abs(scale) * (end - start);  // the drawn size, in scaled units
    const double corners = (axis.low - start) + (end - axis.high);
    // The corners' share of the drawn size, in unscaled units: their own size when it fits.
    const double shrink = corners > 0 && size < corners ? size / corners : 1.0;
    const double safeScale = std::abs(scale) > 1e-9 ? std::abs(scale) : 1e-9;
    axis.newLow = start + (axis.low - start) * shrink / safeScale;
    axis.newHigh = end - (end - axis.high) * shrink / safeScale;
    return axis;
}

double ScaleNine::Axis::map(double v) const {
    if (v <= low) return low > start ? start + (v - start) * (newLow - start) / (low - start) : newLow + (v - low);
    if (v >= high) return end > high ? end - (end - v) * (end - newHigh) / (end - high) : newHigh + (v - high);
    return newLow + (v - low) * (newHigh - newLow) / (high - low);
}

ScaleNine::ScaleNine(const QRectF& bounds, const QRectF& centre, double scaleX, double scaleY)
    : x_(axisOf(bounds.left(), centre.left(), centre.right(), bounds.right(), scaleX)),
      y_(axisOf(bounds.top(), centre.top(), centre.bottom(), bounds.bottom(), scaleY)) {}

QPointF ScaleNine::map(const QPointF& point) const { return {x_.map(point.x()), y_.map(point.y())}; }

QPainterPath ScaleNine::map(const QPainterPath& path) const {
    QPainterPath mapped = path;
    for (int i = 0; i < mapped.elementCount(); ++i) {
        const QPainterPath::Element& element = mapped.elementAt(i);
        const QPointF moved = map(QPointF(element.x, element.y));
        mapped.setElementPositionAt(i, moved.x(), moved.y());
    }
    return mapped;
}

}  // namespace swf::render
