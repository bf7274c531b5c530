#include "Filters.h"

#include "BitWriter.h"
#include "SwfRecords.h"

#include <bit>

namespace rv::swfwriter {
namespace {

void writeFixed16(BitWriter& out, double value) { out.writeU32(static_cast<uint32_t>(toFixed16(value))); }
void writeFloat(BitWriter& out, float value) { out.writeU32(std::bit_cast<uint32_t>(value)); }

void writeShadowFields(BitWriter& out, const ShadowFields& f, bool withDirection, bool withOnTop) {
    writeFixed16(out, f.blurX);
    writeFixed16(out, f.blurY);
    if (withDirection) {
        writeFixed16(out, f.angle);
        writeFixed16(out, f.distance);
    }
    out.writeFixed8(f.strength);
    out.writeUB(1, f.inner);
    out.writeUB(1, f.knockout);
    out.writeUB(1, f.compositeSource);
    if (withOnTop) {
        out.writeUB(1, f.onTop);
        out.writeUB(4, f.passes);
    } else {
        out.writeUB(5, f.passes);
    }
}

void writeStops(BitWriter& out, const std::vector<GradientStop>& stops) {
    out.writeU8(static_cast<uint8_t>(stops.size()));
    for (const GradientStop& stop : stops) writeRgba(out, stop.color);
    for (const GradientStop& stop : stops) out.writeU8(stop.ratio);
}

struct FilterWriter {
    BitWriter& out;

    void operator()(const DropShadow& f) {
        writeRgba(out, f.color);
        writeShadowFields(out, f.fields, true, false);
    }
    void operator()(const Blur& f) {
        writeFixed16(out, f.blurX);
        writeFixed16(out, f.blurY);
        out.writeUB(5, f.passes);
        out.writeUB(3, 0);
    }
    void operator()(const Glow& f) {
        writeRgba(out, f.color);
        writeShadowFields(out, f.fields, false, false);
    }
    void operator()(const Bevel& f) {
        // Highlight first, as files hold them.
        writeRgba(out, f.highlight);
        writeRgba(out, f.shadow);
        writeShadowFields(out, f.fields, true, true);
    }
    void operator()(const GradientGlow& f) {
        writeStops(out, f.stops);
        writeShadowFields(out, f.fields, true, true);
    }
    void operator()(const GradientBevel& f) {
        writeStops(out, f.stops);
        writeShadowFields(out, f.fields, true, true);
    }
    void operator()(const Convolution& f) {
        out.writeU8(f.columns);
        out.writeU8(f.rows);
        writeFloat(out, f.divisor);
        writeFloat(out, f.bias);
        for (float weight : f.weights) writeFloat(out, weight);
        writeRgba(out, f.defaultColor);
        out.writeUB(6, 0);
        out.writeUB(1, f.clamp);
        out.writeUB(1, f.preserveAlpha);
    }
    void operator()(const ColorMatrix& f) {
        for (float value : f.matrix) writeFloat(out, value);
    }
};

}  // namespace

QByteArray filterList(const std::vector<Filter>& filters) {
    BitWriter out;
    out.writeU8(static_cast<uint8_t>(filters.size()));
    for (const Filter& filter : filters) {
        out.writeU8(static_cast<uint8_t>(filter.index()));
        std::visit(FilterWriter{out}, filter);
    }
    return out.bytes();
}

}  // namespace rv::swfwriter
