#include "swf/render/GradientBrush.h"

#include "swf/render/ColorEffects.h"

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

using ColorTable = std::array<Rgba, TableSize>;

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toSrgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

// Integer blending that drops the fraction, as the player's colour table does.
std::uint8_t mixChannel(int a, int b, int step, int steps) {
    return static_cast<std::uint8_t>((a * (steps - step) + b * step) / steps);
}

std::uint8_t mixLinearChannel(int a, int b, int step, int steps) {
    const double t = static_cast<double>(step) / steps;
    const double linear = toLinear(a / 255.0) + (toLinear(b / 255.0) - toLinear(a / 255.0)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(toSrgb(linear) * 255.0), 0L, 255L));
}

// Records that share a ratio each get the next ratio up, in their order; those pushed past the
// end are never seen.
std::vector<GradientRecord> spreadRecords(std::vector<GradientRecord> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const GradientRecord& a, const GradientRecord& b) { return a.ratio < b.ratio; });
    std::vector<GradientRecord> kept;
    for (GradientRecord record : records) {
        if (!kept.empty() && record.ratio <= kept.back().ratio) {
            if (kept.back().ratio == 255) continue;
            record.ratio = static_cast<std::uint8_t>(kept.back().ratio + 1);
        }
        kept.push_back(record);
    }
    return kept;
}

// One colour per ratio: the records' colours, blended between them and held beyond the ends.
ColorTable colorTable(const std::vector<GradientRecord>& records, InterpolationMode mode) {
    ColorTable table;
    std::size_t next = 0;
    for (int i = 0; i < TableSize; ++i) {
        while (next < records.size() && records[next].ratio < i) ++next;
        if (next == 0) {
            table[i] = records.front().color;
        } else if (next == records.size()) {
            table[i] = records.back().color;
        } else {
            const GradientRecord& from = records[next - 1];
            const GradientRecord& to = records[next];
            const int steps = to.ratio - from.ratio;
            const int step = i - from.ratio;
            const auto mix = mode == InterpolationMode::LinearRgb ? mixLinearChannel : mixChannel;
            table[i] = {mix(from.color.r, to.color.r, step, steps), mix(from.color.g, to.color.g, step, steps),
                        mix(from.color.b, to.color.b, step, steps), mixChannel(from.color.a, to.color.a, step, steps)};
        }
    }
    return table;
}

// Entry i starts at i/255 of the gradient and holds without blending up to the next one, so
// the stops come in pairs at each change. Qt keeps only the last stop at a position: the second of
// each pair sits just before the next entry.
QGradientStops stopsOf(const Gradient& gradient, const ColorTransform& colorTransform) {
    std::vector<GradientRecord> records = spreadRecords(gradient.records);
    for (GradientRecord& record : records) record.color = colorTransform.apply(record.color);
    const ColorTable table = colorTable(records, gradient.interpolation);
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
