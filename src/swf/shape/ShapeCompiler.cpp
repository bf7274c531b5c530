#include "swf/shape/ShapeCompiler.h"

#include "swf/shape/ContourBuilder.h"

#include <algorithm>

namespace swf {

namespace {

// Edges of one layer sorted by the style they belong to.
class LayerBuilder {
public:
    LayerBuilder(const FillStyles& fills, const LineStyles& lines)
        : fills_(&fills), lines_(&lines), fillEdges_(fills.size()), lineEdges_(lines.size()) {}

    // Index 0 means none; the arrays are 1-based.
    void addEdge(const DirectedEdge& edge, std::uint32_t fill0, std::uint32_t fill1, std::uint32_t line) {
        // The format puts fill1 on the right of the edge; taking fill0's edges backwards gives
        // every contour of a fill the same turning direction, which the winding rule needs.
        if (fill1 > 0 && fill1 <= fillEdges_.size()) fillEdges_[fill1 - 1].push_back(edge);
        if (fill0 > 0 && fill0 <= fillEdges_.size()) fillEdges_[fill0 - 1].push_back(edge.reversed());
        if (line > 0 && line <= lineEdges_.size()) lineEdges_[line - 1].push_back(edge);
    }

    ShapeLayer finish(Qt::FillRule rule) const {
        ShapeLayer layer;
        for (std::size_t i = 0; i < fillEdges_.size(); ++i)
            if (!fillEdges_[i].empty()) layer.fills.push_back({joinContours(fillEdges_[i], rule), (*fills_)[i]});
        for (std::size_t i = 0; i < lineEdges_.size(); ++i) {
            if (lineEdges_[i].empty()) continue;
            const LineStyle& style = (*lines_)[i];
            layer.strokes.push_back({strokePath(lineEdges_[i], style.noClose), style, std::nullopt});
        }
        return layer;
    }

private:
    const FillStyles* fills_;
    const LineStyles* lines_;
    std::vector<std::vector<DirectedEdge>> fillEdges_;
    std::vector<std::vector<DirectedEdge>> lineEdges_;
};

}  // namespace

CompiledShape compileShape(const FillStyles& fills, const LineStyles& lines, const ShapeRecords& records,
                           Qt::FillRule rule) {
    CompiledShape shape;
    LayerBuilder layer(fills, lines);
    EdgePoint pen;
    std::uint32_t fill0 = 0;
    std::uint32_t fill1 = 0;
    std::uint32_t line = 0;
    auto addEdge = [&](const DirectedEdge& edge) {
        layer.addEdge(edge, fill0, fill1, line);
        pen = edge.to;
    };
    auto endLayer = [&] {
        ShapeLayer done = layer.finish(rule);
        for (const CompiledFill& fill : done.fills) shape.extent |= fill.path.controlPointRect();
        for (const CompiledStroke& stroke : done.strokes) {
            const double half = std::max<double>(stroke.style.width, kThinnestHitLine) / 2;
            shape.extent |= stroke.path.controlPointRect().adjusted(-half, -half, half, half);
        }
        if (!done.fills.empty() || !done.strokes.empty()) shape.layers.push_back(std::move(done));
    };

    for (const ShapeRecord& record : records) {
        if (const auto* change = std::get_if<StyleChange>(&record)) {
            if (change->newStyles) {
                endLayer();
                layer = LayerBuilder(change->newStyles->fills, change->newStyles->lines);
                fill0 = fill1 = line = 0;
            }
            if (change->moveX && change->moveY) pen = {*change->moveX, *change->moveY};
            if (change->fill0) fill0 = *change->fill0;
            if (change->fill1) fill1 = *change->fill1;
            if (change->line) line = *change->line;
        } else if (const auto* straight = std::get_if<StraightEdge>(&record)) {
            addEdge({pen, {}, {straight->x, straight->y}, false});
        } else if (const auto* curved = std::get_if<CurvedEdge>(&record)) {
            addEdge({pen, {curved->controlX, curved->controlY}, {curved->x, curved->y}, true});
        }
    }
    endLayer();
    return shape;
}

CompiledShape compileShape(const Shape& shape) {
    return compileShape(shape.fills, shape.lines, shape.records,
                        shape.usesFillWindingRule ? Qt::WindingFill : Qt::OddEvenFill);
}

}  // namespace swf
