// Turns a shape's records into painter paths, once: one closed path per fill style and one
// open path per line style, grouped in the layers that new style arrays start.
#pragma once

#include "swf/format/Shape.h"
#include "swf/format/Styles.h"

#include <QPainterPath>
#include <optional>
#include <vector>

namespace swf {

struct CompiledFill {
    QPainterPath path;  // twips, closed contours
    FillStyle style;
};

struct CompiledStroke {
    QPainterPath path;  // twips
    LineStyle style;
    // The area the line covers, made on the first hit test that reaches it.
    mutable std::optional<QPainterPath> outline;
};

// The records after a new-styles change are drawn above everything before it.
struct ShapeLayer {
    std::vector<CompiledFill> fills;      // in style order
    std::vector<CompiledStroke> strokes;  // drawn over the fills
};

struct CompiledShape {
    std::vector<ShapeLayer> layers;
    QRectF extent;  // twips: every path's control points, lines at their full width; null if none
};

// Lines thinner than this (twips) are hit as if this wide: a hairline is still a pixel wide.
constexpr int kThinnestHitLine = 20;

// Style indices that point past their array are treated as "no style".
CompiledShape compileShape(const FillStyles& fills, const LineStyles& lines, const ShapeRecords& records,
                           Qt::FillRule rule);
CompiledShape compileShape(const Shape& shape);

}  // namespace swf
