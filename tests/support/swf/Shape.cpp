// Shape records: style changes and edges, with edges split where a delta outgrows the
// 17-bit fields of the format.
#include "Shape.h"

#include "SwfRecords.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rv::swfwriter {
namespace {

constexpr int32_t MaxEdgeDelta = 65535;  // the largest magnitude a 17-bit SB field holds

}  // namespace

Shape::StyleChange& Shape::pendingChange(bool forNewStyles) {
    // Indices after new styles go in a record of their own, written with the new bit counts.
    auto* last = records_.empty() ? nullptr : std::get_if<StyleChange>(&records_.back());
    if (last == nullptr || last->styles || (forNewStyles && (last->fill0 || last->fill1 || last->line))) {
        records_.emplace_back(StyleChange{});
        return std::get<StyleChange>(records_.back());
    }
    return *last;
}

Shape& Shape::moveTo(int32_t x, int32_t y) {
    pendingChange().move = QPoint(x, y);
    pen_ = QPoint(x, y);
    touch(x, y);
    return *this;
}

Shape& Shape::fill0(uint32_t index) {
    pendingChange().fill0 = index;
    return *this;
}

Shape& Shape::fill1(uint32_t index) {
    pendingChange().fill1 = index;
    return *this;
}

Shape& Shape::line(uint32_t index) {
    pendingChange().line = index;
    return *this;
}

Shape& Shape::newStyles(std::vector<FillStyle> newFills, std::vector<LineStyle> newLines) {
    pendingChange(true).styles.emplace(std::move(newFills), std::move(newLines));
    return *this;
}

Shape& Shape::lineTo(int32_t x, int32_t y) {
    addStraight(x - pen_.x(), y - pen_.y());
    pen_ = QPoint(x, y);
    touch(x, y);
    return *this;
}

Shape& Shape::curveTo(int32_t controlX, int32_t controlY, int32_t x, int32_t y) {
    addCurve(controlX - pen_.x(), controlY - pen_.y(), x - controlX, y - controlY);
    touch(controlX, controlY);
    pen_ = QPoint(x, y);
    touch(x, y);
    return *this;
}

void Shape::addStraight(int32_t dx, int32_t dy) {
    const int64_t longest = std::max(std::abs(int64_t{dx}), std::abs(int64_t{dy}));
    const int64_t pieces = std::max<int64_t>(1, (longest + MaxEdgeDelta - 1) / MaxEdgeDelta);
    int32_t doneX = 0, doneY = 0;
    for (int64_t i = 1; i <= pieces; ++i) {
        const auto x = static_cast<int32_t>(dx * i / pieces), y = static_cast<int32_t>(dy * i / pieces);
        records_.emplace_back(Edge{false, 0, 0, x - doneX, y - doneY});
        doneX = x;
        doneY = y;
    }
}

void Shape::addCurve(double cdx, double cdy, double adx, double ady) {
    const double longest = std::max({std::abs(cdx), std::abs(cdy), std::abs(adx), std::abs(ady)});
    if (longest > MaxEdgeDelta) {
        // Halve the curve (de Casteljau): each half's control deltas are half the original's.
        const double midX = (cdx + adx) / 4, midY = (cdy + ady) / 4;
        addCurve(cdx / 2, cdy / 2, midX, midY);
        addCurve(midX, midY, adx / 2, ady / 2);
        return;
    }
    records_.emplace_back(Edge{true, static_cast<int32_t>(std::lround(cdx)), static_cast<int32_t>(std::lround(cdy)),
                               static_cast<int32_t>(std::lround(adx)), static_cast<int32_t>(std::lround(ady))});
}

Shape& Shape::rectangle(const Rect& r) {
    return moveTo(r.xMin, r.yMin)
        .lineTo(r.xMax, r.yMin)
        .lineTo(r.xMax, r.yMax)
        .lineTo(r.xMin, r.yMax)
        .lineTo(r.xMin, r.yMin);
}

Shape& Shape::ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry) {
    // Eight quadratic arcs; each control point lies where the tangents at its ends meet.
    const double step = std::numbers::pi / 4, reach = 1 / std::cos(step / 2);
    moveTo(cx + rx, cy);
    for (int k = 1; k <= 8; ++k) {
        const double mid = (k - 0.5) * step, end = k * step;
        curveTo(cx + static_cast<int32_t>(std::lround(rx * reach * std::cos(mid))),
                cy + static_cast<int32_t>(std::lround(ry * reach * std::sin(mid))),
                cx + static_cast<int32_t>(std::lround(rx * std::cos(end))),
                cy + static_cast<int32_t>(std::lround(ry * std::sin(end))));
    }
    return *this;
}

Shape& Shape::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return *this;
    moveTo(points.front().x(), points.front().y());
    for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x(), points[i].y());
    return lineTo(points.front().x(), points.front().y());
}

void Shape::touch(int32_t x, int32_t y) {
    if (!bounds_) {
        bounds_ = Rect{x, x, y, y};
        return;
    }
    bounds_->xMin = std::min(bounds_->xMin, x);
    bounds_->xMax = std::max(bounds_->xMax, x);
    bounds_->yMin = std::min(bounds_->yMin, y);
    bounds_->yMax = std::max(bounds_->yMax, y);
}

Rect Shape::edgeBounds() const { return bounds_.value_or(Rect{}); }

Rect Shape::shapeBounds() const {
    uint16_t widest = 0;
    for (const LineStyle& l : lines) widest = std::max(widest, l.width);
    return grow(edgeBounds(), widest / 2);
}

Rect grow(const Rect& r, int32_t by) { return {r.xMin - by, r.xMax + by, r.yMin - by, r.yMax + by}; }

void Shape::writeWithStyles(BitWriter& out, int shapeVersion) const {
    writeFillStyles(out, fills, shapeVersion);
    writeLineStyles(out, lines, shapeVersion);
    writeRecords(out, shapeVersion, fills.size(), lines.size());
}

void Shape::writeRecords(BitWriter& out, int shapeVersion, size_t fillCount, size_t lineCount) const {
    int fillBits = unsignedBits({static_cast<uint32_t>(fillCount)});
    int lineBits = unsignedBits({static_cast<uint32_t>(lineCount)});
    out.writeUB(4, static_cast<uint32_t>(fillBits));
    out.writeUB(4, static_cast<uint32_t>(lineBits));
    for (const auto& record : records_) {
        if (const auto* edge = std::get_if<Edge>(&record)) {
            writeEdge(out, *edge);
            continue;
        }
        const auto& change = std::get<StyleChange>(record);
        out.writeUB(1, 0);
        out.writeUB(1, change.styles.has_value());
        out.writeUB(1, change.line.has_value());
        out.writeUB(1, change.fill1.has_value());
        out.writeUB(1, change.fill0.has_value());
        out.writeUB(1, change.move.has_value());
        if (change.move) {
            const int bits = signedBits({change.move->x(), change.move->y()});
            out.writeUB(5, static_cast<uint32_t>(bits));
            out.writeSB(bits, change.move->x());
            out.writeSB(bits, change.move->y());
        }
        if (change.fill0) out.writeUB(fillBits, *change.fill0);
        if (change.fill1) out.writeUB(fillBits, *change.fill1);
        if (change.line) out.writeUB(lineBits, *change.line);
        if (change.styles) {
            writeFillStyles(out, change.styles->first, shapeVersion);
            writeLineStyles(out, change.styles->second, shapeVersion);
            fillBits = unsignedBits({static_cast<uint32_t>(change.styles->first.size())});
            lineBits = unsignedBits({static_cast<uint32_t>(change.styles->second.size())});
            out.writeUB(4, static_cast<uint32_t>(fillBits));
            out.writeUB(4, static_cast<uint32_t>(lineBits));
        }
    }
    out.writeUB(6, 0);  // end of shape
    out.align();
}

void Shape::writeEdge(BitWriter& out, const Edge& e) {
    out.writeUB(1, 1);
    out.writeUB(1, !e.curved);
    if (e.curved) {
        const int bits = std::max(2, signedBits({e.controlDx, e.controlDy, e.dx, e.dy}));
        out.writeUB(4, static_cast<uint32_t>(bits - 2));
        for (int32_t v : {e.controlDx, e.controlDy, e.dx, e.dy}) out.writeSB(bits, v);
        return;
    }
    const int bits = std::max(2, signedBits({e.dx, e.dy}));
    out.writeUB(4, static_cast<uint32_t>(bits - 2));
    const bool general = e.dx != 0 && e.dy != 0;
    out.writeUB(1, general);
    if (general) {
        out.writeSB(bits, e.dx);
        out.writeSB(bits, e.dy);
    } else {
        out.writeUB(1, e.dx == 0);  // vertical
        out.writeSB(bits, e.dx == 0 ? e.dy : e.dx);
    }
}

}  // namespace rv::swfwriter
