#include "swf/render/GradientBrush.h"

#include "swf/render/ColorEffects.h"
#include "swf/render/GradientTable.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace swf::render {

namespace {

// The gradient square spans -16384 ... 16384 units before the fill matrix.
constexpr double HalfSquare = 16384.0;
constexpr int TableSize = 256;

// Entry i starts at i/255 of the gradient and holds without blending up to the next one, so
// the stops come in pairs at each change. Qt keeps only the last stop at a position: the second of
// each pair sits just before the next entry.
QGradientStops stopsOf(const Gradient& gradient, const ColorTransform& colorTransform) {
    std::vector<GradientRecord> records = gradient.records;
    for (GradientRecord& record : records) record.color = colorTransform.apply(record.color);
    const GradientTable table = gradientTable(std::move(records), gradient.interpolation);
    constexpr double Gap = 1e-6;
    QGradientStops stops;
    stops.reserve(2 * TableSize);
    for (int i = 0; i < TableSize; ++i) {
        if (i > 0 && table[i] == table[i - 1]) continue;
        const QColor color = toQColor(table[i]);
        const double start = i / 255.0;
        if (i > 0) stops.append({start - Gap, toQColor(table[i - 1])});
        stops.append({start, color});
    }
    stops.append({1.0, toQColor(table.back())});
    return stops;
}

QGradient::Spread spreadOf(SpreadMode mode) {
    switch (mode) {
        case SpreadMode::Reflect: return QGradient::ReflectSpread;
        case SpreadMode::Repeat: return QGradient::RepeatSpread;
        case SpreadMode::Pad: break;
    }
    return QGradient::PadSpread;
}

}  // namespace

QBrush gradientBrush(const FillStyle& style, const ColorTransform& colorTransform) {
    if (style.gradient.records.empty()) return Qt::NoBrush;
    const QGradientStops stops = stopsOf(style.gradient, colorTransform);
    if (stops.size() <= 2) return QBrush(stops.front().second);

    QBrush brush;
    if (style.type == FillType::LinearGradient) {
        QLinearGradient gradient(-HalfSquare, 0, HalfSquare, 0);
        gradient.setStops(stops);
        gradient.setSpread(spreadOf(style.gradient.spread));
        brush = QBrush(gradient);
    } else {
        const double focal = style.type == FillType::FocalRadialGradient
                                 ? std::clamp(style.gradient.focalPoint, -0.98, 0.98) * HalfSquare
                                 : 0.0;
        QRadialGradient gradient(QPointF(0, 0), HalfSquare, QPointF(focal, 0));
        gradient.setStops(stops);
        gradient.setSpread(spreadOf(style.gradient.spread));
        brush = QBrush(gradient);
    }
    brush.setTransform(style.matrix.toTransform());
    return brush;
}

std::size_t GradientBrushes::Hash::operator()(const KeyView& key) const {
    std::size_t hash = 0;
    const auto mix = [&hash](auto value) { hash = hash * 1'000'003 ^ std::hash<decltype(value)>{}(value); };
    const FillStyle& style = key.style;
    mix(int(style.type));
    mix(int(style.gradient.spread));
    mix(int(style.gradient.interpolation));
    mix(style.gradient.focalPoint);
    for (const GradientRecord& record : style.gradient.records)
        mix(std::uint64_t(record.ratio) << 32 | std::uint64_t(record.color.r) << 24 | record.color.g << 16 |
            record.color.b << 8 | record.color.a);
    for (const double m : {style.matrix.a, style.matrix.b, style.matrix.c, style.matrix.d, style.matrix.tx,
                           style.matrix.ty})
        mix(m);
    const ColorTransform& c = key.colors;
    for (const int v : {c.rMult, c.gMult, c.bMult, c.aMult, c.rAdd, c.gAdd, c.bAdd, c.aAdd}) mix(v);
    return hash;
}

const QBrush& GradientBrushes::brush(const FillStyle& style, const ColorTransform& colorTransform) {
    if (const auto found = brushes_.find(KeyView{style, colorTransform}); found != brushes_.end())
        return found->second;
    if (brushes_.size() >= MaxBrushes) brushes_.clear();
    return brushes_.emplace(Key{style, colorTransform}, gradientBrush(style, colorTransform)).first->second;
}

}  // namespace swf::render
