#include "swf/render/GradientBrush.h"

#include "swf/render/ColorEffects.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace swf::render {

namespace {

// The gradient square spans -16384 ... 16384 units before the fill matrix.
constexpr double HalfSquare = 16384.0;
// Stops added between two given ones to approximate blending in linear light.
constexpr int LinearRgbSteps = 32;

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double toSrgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

QColor mixLinear(const QColor& a, const QColor& b, double t) {
    auto channel = [t](double x, double y) { return toSrgb(toLinear(x) + (toLinear(y) - toLinear(x)) * t); };
    return QColor::fromRgbF(static_cast<float>(channel(a.redF(), b.redF())),
                            static_cast<float>(channel(a.greenF(), b.greenF())),
                            static_cast<float>(channel(a.blueF(), b.blueF())),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Qt keeps only the last of several stops at one position, but records sharing a ratio make a
// hard edge: nudge them apart, keeping every position inside 0 ... 1.
void separate(QGradientStops& stops) {
    constexpr double Gap = 1e-5;
    for (qsizetype i = 1; i < stops.size(); ++i)
        stops[i].first = std::max(stops[i].first, stops[i - 1].first + Gap);
    for (qsizetype i = stops.size() - 1; i >= 0; --i) {
        const double ceiling = i + 1 < stops.size() ? stops[i + 1].first - Gap : 1.0;
        stops[i].first = std::clamp(std::min(stops[i].first, ceiling), 0.0, 1.0);
    }
}

// Records that share a ratio each get the next ratio up, in their order, as the player's
// 256-entry colour table gives them; those pushed past the end are never seen.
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

// The player looks colours up in a table of 256 entries, one per ratio, each covering 1/256
// of the gradient without blending inside it; records one ratio apart thus meet at a hard edge.
QGradientStops stopsOf(const Gradient& gradient, const ColorTransform& colorTransform) {
    const std::vector<GradientRecord> records = spreadRecords(gradient.records);
    QGradientStops stops;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QColor color = transformed(records[i].color, colorTransform);
        const double position = records[i].ratio / 256.0;
        const bool adjacent = i > 0 && records[i].ratio == records[i - 1].ratio + 1;
        if (adjacent) {
            stops.append({position, stops.back().second});
        } else if (gradient.interpolation == InterpolationMode::LinearRgb && i > 0) {
            const QColor previous = stops.back().second;
            const double start = stops.back().first;
            for (int step = 1; step < LinearRgbSteps; ++step) {
                const double t = static_cast<double>(step) / LinearRgbSteps;
                stops.append({start + (position - start) * t, mixLinear(previous, color, t)});
            }
        }
        stops.append({position, color});
    }
    separate(stops);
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
    const QGradientStops stops = stopsOf(style.gradient, colorTransform);
    if (stops.isEmpty()) return Qt::NoBrush;
    if (stops.size() == 1) return QBrush(stops.front().second);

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
