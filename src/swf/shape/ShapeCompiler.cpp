#include "swf/shape/ShapeCompiler.h"

#include "swf/format/ShapeParser.h"
#include "swf/shape/ContourBuilder.h"

#include <algorithm>

namespace swf {

namespace {

// Edges of one layer sorted by the style they belong to. The layer keeps its own styles: records
// that bring new ones may be gone by the time the layer is finished.
class LayerBuilder {
public:
    LayerBuilder(FillStyles fills, LineStyles lines)
        : fills_(std::move(fills)), lines_(std::move(lines)), fillEdges_(fills_.size()), lineEdges_(lines_.size()) {}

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
            if (!fillEdges_[i].empty()) layer.fills.push_back({joinContours(fillEdges_[i], rule), fills_[i]});
        for (std::size_t i = 0; i < lineEdges_.size(); ++i) {
            if (lineEdges_[i].empty()) continue;
            const LineStyle& style = lines_[i];
            layer.strokes.push_back({strokePath(lineEdges_[i], style.noClose), style, std::nullopt});
        }
        return layer;
    }

private:
    FillStyles fills_;
    LineStyles lines_;
    std::vector<std::vector<DirectedEdge>> fillEdges_;
    std::vector<std::vector<DirectedEdge>> lineEdges_;
};

// Follows the pen and the styles in force through the records, one record at a time.
class RecordCompiler {
public:
    RecordCompiler(const FillStyles& fills, const LineStyles& lines, Qt::FillRule rule)
        : layer_(fills, lines), rule_(rule) {}

    void add(const ShapeRecord& record) {
        if (const auto* change = std::get_if<StyleChange>(&record)) {
            if (change->newStyles) {
                endLayer();
                layer_ = LayerBuilder(change->newStyles->fills, change->newStyles->lines);
                fill0_ = fill1_ = line_ = 0;
            }
            if (change->moveX && change->moveY) pen_ = {*change->moveX, *change->moveY};
            if (change->fill0) fill0_ = *change->fill0;
            if (change->fill1) fill1_ = *change->fill1;
            if (change->line) line_ = *change->line;
        } else if (const auto* straight = std::get_if<StraightEdge>(&record)) {
            addEdge({pen_, {}, {straight->x, straight->y}, false});
        } else if (const auto* curved = std::get_if<CurvedEdge>(&record)) {
            addEdge({pen_, {curved->controlX, curved->controlY}, {curved->x, curved->y}, true});
        }
    }

    CompiledShape finish() {
        endLayer();
        return std::move(shape_);
    }

private:
    void addEdge(const DirectedEdge& edge) {
        layer_.addEdge(edge, fill0_, fill1_, line_);
        pen_ = edge.to;
    }

    void endLayer() {
        ShapeLayer done = layer_.finish(rule_);
        for (const CompiledFill& fill : done.fills) shape_.extent |= fill.path.controlPointRect();
        for (const CompiledStroke& stroke : done.strokes) {
            const double half = std::max<double>(stroke.style.width, kThinnestHitLine) / 2;
            shape_.extent |= stroke.path.controlPointRect().adjusted(-half, -half, half, half);
        }
        if (!done.fills.empty() || !done.strokes.empty()) shape_.layers.push_back(std::move(done));
    }

    CompiledShape shape_;
    LayerBuilder layer_;
    Qt::FillRule rule_;
    EdgePoint pen_;
    std::uint32_t fill0_ = 0;
    std::uint32_t fill1_ = 0;
    std::uint32_t line_ = 0;
};

}  // namespace

CompiledShape compileShape(const FillStyles& fills, const LineStyles& lines, const ShapeRecords& records,
                           Qt::FillRule rule) {
    RecordCompiler compiler(fills, lines, rule);
    for (const ShapeRecord& record : records) compiler.add(record);
    return compiler.finish();
}

CompiledShape compileShape(const Shape& shape) {
    const Qt::FillRule rule = shape.usesFillWindingRule ? Qt::WindingFill : Qt::OddEvenFill;
    if (shape.encoded.empty()) return compileShape(shape.fills, shape.lines, shape.records, rule);
    // Records are compiled as they are decoded, never kept.
    std::optional<RecordCompiler> compiler;
    decodeShape(
        shape.encoded, shape.version,
        [&](const FillStyles& fills, const LineStyles& lines) { compiler.emplace(fills, lines, rule); },
        [&](const ShapeRecord& record) { compiler->add(record); });
    return compiler ? compiler->finish() : CompiledShape{};
}

}  // namespace swf
