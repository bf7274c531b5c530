#include "swf/shape/MorphBlend.h"

#include <cmath>

namespace swf {

namespace {

std::int32_t mix(std::int32_t a, std::int32_t b, double t) {
    return static_cast<std::int32_t>(std::lround(a + (static_cast<double>(b) - a) * t));
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
}

Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

Matrix mix(const Matrix& a, const Matrix& b, double t) {
    return {mix(a.a, b.a, t), mix(a.b, b.b, t),   mix(a.c, b.c, t),
            mix(a.d, b.d, t), mix(a.tx, b.tx, t), mix(a.ty, b.ty, t)};
}

FillStyle mix(const FillStyle& a, const FillStyle& b, double t) {
    FillStyle out = a;
    out.color = mix(a.color, b.color, t);
    out.matrix = mix(a.matrix, b.matrix, t);
    out.gradient.focalPoint = mix(a.gradient.focalPoint, b.gradient.focalPoint, t);
    const std::size_t stops = std::min(a.gradient.records.size(), b.gradient.records.size());
    out.gradient.records.resize(stops);
    for (std::size_t i = 0; i < stops; ++i) {
        out.gradient.records[i].ratio = mix(a.gradient.records[i].ratio, b.gradient.records[i].ratio, t);
        out.gradient.records[i].color = mix(a.gradient.records[i].color, b.gradient.records[i].color, t);
    }
    return out;
}

LineStyle mix(const LineStyle& a, const LineStyle& b, double t) {
    LineStyle out = a;
    out.width =
        static_cast<std::uint16_t>(std::lround(mix(static_cast<double>(a.width), static_cast<double>(b.width), t)));
    out.color = mix(a.color, b.color, t);
    if (a.fill && b.fill) out.fill = mix(*a.fill, *b.fill, t);
    return out;
}

template <typename T>
std::vector<T> mixAll(const std::vector<T>& start, const std::vector<T>& end, double t) {
    std::vector<T> out = start;
    for (std::size_t i = 0; i < out.size() && i < end.size(); ++i) out[i] = mix(start[i], end[i], t);
    return out;
}

struct Pen {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// An edge as a quadratic curve, so that any two edges blend.
CurvedEdge asCurve(const ShapeRecord& record, const Pen& from) {
    if (const auto* curved = std::get_if<CurvedEdge>(&record)) return *curved;
    const auto& straight = std::get<StraightEdge>(record);
    // Summed in 64 bits: two far coordinates overflow 32, their midpoint never does.
    const auto midpoint = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
    };
    return {midpoint(from.x, straight.x), midpoint(from.y, straight.y), straight.x, straight.y};
}

// Walks the end records in step with the start records; style changes in the end records only move the pen.
class EndCursor {
public:
    explicit EndCursor(const ShapeRecords& records) : records_(&records) {}

    // At a start style change: the matching end style change, if there is one next.
    void takeStyleChange(const StyleChange& start) {
        if (index_ < records_->size()) {
            if (const auto* change = std::get_if<StyleChange>(&(*records_)[index_])) {
                applyMove(*change);
                ++index_;
                return;
            }
        }
        if (start.moveX && start.moveY) pen_ = {*start.moveX, *start.moveY};
    }

    // The next end edge, or nothing when the end records are used up.
    const ShapeRecord* takeEdge() {
        while (index_ < records_->size()) {
            const ShapeRecord& record = (*records_)[index_++];
            if (const auto* change = std::get_if<StyleChange>(&record)) {
                applyMove(*change);
                continue;
            }
            return &record;
        }
        return nullptr;
    }

    Pen& pen() { return pen_; }

private:
    void applyMove(const StyleChange& change) {
        if (change.moveX && change.moveY) pen_ = {*change.moveX, *change.moveY};
    }

    const ShapeRecords* records_;
    std::size_t index_ = 0;
    Pen pen_;
};

}  // namespace

BlendedShape blendMorph(const MorphShape& morph, double t) {
    BlendedShape out;
    out.fills = mixAll(morph.startFills, morph.endFills, t);
    out.lines = mixAll(morph.startLines, morph.endLines, t);
    out.records.reserve(morph.startRecords.size());

    EndCursor end(morph.endRecords);
    Pen startPen;
    for (const ShapeRecord& record : morph.startRecords) {
        if (const auto* change = std::get_if<StyleChange>(&record)) {
            end.takeStyleChange(*change);
            StyleChange blended = *change;
            blended.newStyles.reset();  // morph shapes have one set of styles
            if (change->moveX && change->moveY) {
                startPen = {*change->moveX, *change->moveY};
                blended.moveX = mix(startPen.x, end.pen().x, t);
                blended.moveY = mix(startPen.y, end.pen().y, t);
            }
            out.records.push_back(std::move(blended));
            continue;
        }
        const ShapeRecord* endRecord = end.takeEdge();
        const CurvedEdge from = asCurve(record, startPen);
        const CurvedEdge to = endRecord ? asCurve(*endRecord, end.pen()) : from;
        if (endRecord) end.pen() = {to.x, to.y};
        startPen = {from.x, from.y};
        const bool straight = std::holds_alternative<StraightEdge>(record) &&
                              (!endRecord || std::holds_alternative<StraightEdge>(*endRecord));
        if (straight)
            out.records.push_back(StraightEdge{mix(from.x, to.x, t), mix(from.y, to.y, t)});
        else
            out.records.push_back(CurvedEdge{mix(from.controlX, to.controlX, t), mix(from.controlY, to.controlY, t),
                                             mix(from.x, to.x, t), mix(from.y, to.y, t)});
    }
    return out;
}

}  // namespace swf
