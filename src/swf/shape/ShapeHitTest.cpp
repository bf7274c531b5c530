#include "swf/shape/ShapeHitTest.h"

#include <QPainterPathStroker>
#include <algorithm>

namespace swf {
namespace {

const QPainterPath& outlineOf(const CompiledStroke& stroke) {
    if (!stroke.outline) {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max<int>(stroke.style.width, kThinnestHitLine));
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroke.outline = stroker.createStroke(stroke.path);
    }
    return *stroke.outline;
}

}  // namespace

bool shapeContains(const CompiledShape& shape, QPointF point) {
    if (!shape.extent.contains(point)) return false;
    for (const ShapeLayer& layer : shape.layers) {
        for (const CompiledFill& fill : layer.fills)
            if (fill.path.contains(point)) return true;
        for (const CompiledStroke& stroke : layer.strokes)
            if (outlineOf(stroke).contains(point)) return true;
    }
    return false;
}

}  // namespace swf
