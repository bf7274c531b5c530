#include "swf/render/GradientTable.h"

#include <algorithm>
#include <cmath>

namespace swf::render {

namespace {

constexpr int TableSize = 256;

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
GradientTable tableOf(const std::vector<GradientRecord>& records, InterpolationMode mode) {
    GradientTable table;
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

}  // namespace

GradientTable gradientTable(std::vector<GradientRecord> records, InterpolationMode mode) {
    if (records.empty()) {
        GradientTable transparent;
        transparent.fill(Rgba{0, 0, 0, 0});
        return transparent;
    }
    return tableOf(spreadRecords(std::move(records)), mode);
}

}  // namespace swf::render
