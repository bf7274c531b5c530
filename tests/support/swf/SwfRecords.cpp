// Record encodings shared by the shape, morph and placement tags.
#include "SwfRecords.h"

#include <cmath>
#include <numbers>

namespace rv::swfwriter {
namespace {

int translateBits(int32_t x, int32_t y) { return x == 0 && y == 0 ? 0 : signedBits({x, y}); }

void writeColor(BitWriter& out, Rgba color, bool withAlpha) {
    withAlpha ? writeRgba(out, color) : writeRgb(out, color);
}

void writeCount(BitWriter& out, size_t count, bool extended) {
    if (count >= 0xFF && extended) {
        out.writeU8(0xFF);
        out.writeU16(static_cast<uint16_t>(count));
    } else {
        out.writeU8(static_cast<uint8_t>(count));
    }
}

bool isGradient(FillStyle::Type type) {
    return type == FillStyle::Linear || type == FillStyle::Radial || type == FillStyle::Focal;
}

void writeFillStyle(BitWriter& out, const FillStyle& fill, int shapeVersion) {
    out.writeU8(fill.type);
    if (fill.type == FillStyle::Solid) {
        writeColor(out, fill.color, shapeVersion >= 3);
    } else if (isGradient(fill.type)) {
        writeMatrix(out, fill.matrix);
        const Gradient& g = fill.gradient;
        out.writeUB(2, g.spread);
        out.writeUB(2, g.interpolation);
        out.writeUB(4, static_cast<uint32_t>(g.stops.size()));
        for (const GradientStop& stop : g.stops) {
            out.writeU8(stop.ratio);
            writeColor(out, stop.color, shapeVersion >= 3);
        }
        if (fill.type == FillStyle::Focal) out.writeFixed8(g.focalPoint);
    } else {
        out.writeU16(fill.bitmapId);
        writeMatrix(out, fill.matrix);
    }
}

// The LINESTYLE2 flag bits and miter limit; `hasFill` says a fill style follows instead of a colour.
void writeStrokeOptions(BitWriter& out, const StrokeOptions& o, bool hasFill) {
    out.writeUB(2, o.startCap);
    out.writeUB(2, o.join);
    out.writeUB(1, hasFill);
    out.writeUB(1, o.noHScale);
    out.writeUB(1, o.noVScale);
    out.writeUB(1, o.pixelHinting);
    out.writeUB(5, 0);
    out.writeUB(1, o.noClose);
    out.writeUB(2, o.endCap);
    if (o.join == StrokeOptions::MiterJoin) out.writeFixed8(o.miterLimit);
}

void writeMorphFillStyle(BitWriter& out, const MorphFillStyle& fill) {
    out.writeU8(fill.type);
    if (fill.type == FillStyle::Solid) {
        writeRgba(out, fill.startColor);
        writeRgba(out, fill.endColor);
    } else if (isGradient(fill.type)) {
        writeMatrix(out, fill.startMatrix);
        writeMatrix(out, fill.endMatrix);
        out.writeU8(static_cast<uint8_t>(fill.startStops.size()));
        for (size_t i = 0; i < fill.startStops.size(); ++i) {
            const GradientStop end = i < fill.endStops.size() ? fill.endStops[i] : fill.startStops[i];
            out.writeU8(fill.startStops[i].ratio);
            writeRgba(out, fill.startStops[i].color);
            out.writeU8(end.ratio);
            writeRgba(out, end.color);
        }
    } else {
        out.writeU16(fill.bitmapId);
        writeMatrix(out, fill.startMatrix);
        writeMatrix(out, fill.endMatrix);
    }
}

}  // namespace

Matrix Matrix::rotation(double degrees, double scale, int32_t x, int32_t y) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians) * scale, s = std::sin(radians) * scale;
    return {c, c, s, -s, x, y};
}

ColorTransform ColorTransform::alpha(double factor) {
    ColorTransform cx;
    cx.mulA = static_cast<int16_t>(std::lround(factor * 256));
    return cx;
}

FillStyle FillStyle::bitmap(uint16_t id, Matrix m, bool clipped, bool smoothed) {
    const Type type = clipped ? (smoothed ? ClippedBitmap : ClippedBitmapNoSmoothing)
                              : (smoothed ? RepeatingBitmap : RepeatingBitmapNoSmoothing);
    return {type, {}, m, {}, id};
}

Matrix gradientBox(int32_t width, int32_t height, int32_t x, int32_t y, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double sx = width / 32768.0, sy = height / 32768.0;
    const double c = std::cos(radians), s = std::sin(radians);
    return {sx * c, sy * c, sx * s, -sy * s, x, y};
}

void writeRect(BitWriter& out, const Rect& r) {
    const bool empty = r.xMin == 0 && r.xMax == 0 && r.yMin == 0 && r.yMax == 0;
    const int bits = empty ? 0 : signedBits({r.xMin, r.xMax, r.yMin, r.yMax});
    out.writeUB(5, static_cast<uint32_t>(bits));
    out.writeSB(bits, r.xMin);
    out.writeSB(bits, r.xMax);
    out.writeSB(bits, r.yMin);
    out.writeSB(bits, r.yMax);
    out.align();
}

void writeMatrix(BitWriter& out, const Matrix& m) {
    const int32_t sx = toFixed16(m.scaleX), sy = toFixed16(m.scaleY);
    const int32_t r0 = toFixed16(m.rotateSkew0), r1 = toFixed16(m.rotateSkew1);
    const bool hasScale = sx != 0x10000 || sy != 0x10000;
    out.writeUB(1, hasScale);
    if (hasScale) {
        const int bits = signedBits({sx, sy});
        out.writeUB(5, static_cast<uint32_t>(bits));
        out.writeFB(bits, sx);
        out.writeFB(bits, sy);
    }
    const bool hasRotate = r0 != 0 || r1 != 0;
    out.writeUB(1, hasRotate);
    if (hasRotate) {
        const int bits = signedBits({r0, r1});
        out.writeUB(5, static_cast<uint32_t>(bits));
        out.writeFB(bits, r0);
        out.writeFB(bits, r1);
    }
    const int bits = translateBits(m.translateX, m.translateY);
    out.writeUB(5, static_cast<uint32_t>(bits));
    out.writeSB(bits, m.translateX);
    out.writeSB(bits, m.translateY);
    out.align();
}

void writeColorTransform(BitWriter& out, const ColorTransform& cx, bool withAlpha) {
    const bool hasAdd = withAlpha ? cx.hasAdd() : (cx.addR != 0 || cx.addG != 0 || cx.addB != 0);
    const bool hasMul = withAlpha ? cx.hasMultiply() : (cx.mulR != 256 || cx.mulG != 256 || cx.mulB != 256);
    int bits = 1;
    if (hasMul) bits = std::max(bits, signedBits({cx.mulR, cx.mulG, cx.mulB, withAlpha ? cx.mulA : int16_t(0)}));
    if (hasAdd) bits = std::max(bits, signedBits({cx.addR, cx.addG, cx.addB, withAlpha ? cx.addA : int16_t(0)}));
    out.writeUB(1, hasAdd);
    out.writeUB(1, hasMul);
    out.writeUB(4, static_cast<uint32_t>(bits));
    if (hasMul) {
        for (int16_t v : {cx.mulR, cx.mulG, cx.mulB}) out.writeSB(bits, v);
        if (withAlpha) out.writeSB(bits, cx.mulA);
    }
    if (hasAdd) {
        for (int16_t v : {cx.addR, cx.addG, cx.addB}) out.writeSB(bits, v);
        if (withAlpha) out.writeSB(bits, cx.addA);
    }
    out.align();
}

void writeRgb(BitWriter& out, Rgba color) {
    out.writeU8(color.r);
    out.writeU8(color.g);
    out.writeU8(color.b);
}

void writeRgba(BitWriter& out, Rgba color) {
    writeRgb(out, color);
    out.writeU8(color.a);
}

void writeFillStyles(BitWriter& out, const std::vector<FillStyle>& fills, int shapeVersion) {
    writeCount(out, fills.size(), shapeVersion >= 2);
    for (const FillStyle& fill : fills) writeFillStyle(out, fill, shapeVersion);
}

void writeLineStyles(BitWriter& out, const std::vector<LineStyle>& lines, int shapeVersion) {
    writeCount(out, lines.size(), shapeVersion >= 2);
    for (const LineStyle& line : lines) {
        out.writeU16(line.width);
        if (shapeVersion >= 4) {
            writeStrokeOptions(out, line.options, line.fill.has_value());
            if (line.fill) {
                writeFillStyle(out, *line.fill, shapeVersion);
                continue;
            }
        }
        writeColor(out, line.color, shapeVersion >= 3);
    }
}

void writeMorphFillStyles(BitWriter& out, const std::vector<MorphFillStyle>& fills) {
    writeCount(out, fills.size(), true);
    for (const MorphFillStyle& fill : fills) writeMorphFillStyle(out, fill);
}

void writeMorphLineStyles(BitWriter& out, const std::vector<MorphLineStyle>& lines, int morphVersion) {
    writeCount(out, lines.size(), true);
    for (const MorphLineStyle& line : lines) {
        out.writeU16(line.startWidth);
        out.writeU16(line.endWidth);
        if (morphVersion >= 2) {
            writeStrokeOptions(out, line.options, line.fill.has_value());
            if (line.fill) {
                writeMorphFillStyle(out, *line.fill);
                continue;
            }
        }
        writeRgba(out, line.startColor);
        writeRgba(out, line.endColor);
    }
}

}  // namespace rv::swfwriter
