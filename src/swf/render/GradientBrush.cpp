#include "swf/render/GradientBrush.h"

#include "swf/render/ColorEffects.h"
#include "swf/render/GradientTable.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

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

}  // namespace swf::render
