#include "swf/format/StyleParser.h"

#include "swf/format/Records.h"
#include "swf/io/BitReader.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

Result<Rgba> readColor(ByteReader& reader, int shapeVersion) {
    return shapeVersion >= 3 ? readRgba(reader) : readRgb(reader);
}

struct GradientHead {
    SpreadMode spread;
    InterpolationMode interpolation;
    int count;
};

// Spread and interpolation share one byte with the record count. Reserved values fall back to
// the defaults, as a player must draw something.
Result<GradientHead> readGradientHead(ByteReader& reader) {
    SWF_TRY(byte, reader.u8());
    const int spread = byte >> 6;
    const int interpolation = (byte >> 4) & 3;
    return GradientHead{spread <= 2 ? static_cast<SpreadMode>(spread) : SpreadMode::Pad,
                        interpolation == 1 ? InterpolationMode::LinearRgb : InterpolationMode::Normal, byte & 0x0F};
}

Result<Gradient> readGradient(ByteReader& reader, int shapeVersion, bool focal) {
    SWF_TRY(head, readGradientHead(reader));
    Gradient gradient{head.spread, head.interpolation, {}, 0.0};
    for (int i = 0; i < head.count; ++i) {
        SWF_TRY(ratio, reader.u8());
        SWF_TRY(color, readColor(reader, shapeVersion));
        gradient.records.push_back({ratio, color});
    }
    if (focal) {
        SWF_TRY(point, reader.fixed8());
        gradient.focalPoint = point;
    }
    return gradient;
}

bool isKnownFillType(std::uint8_t type) {
    switch (type) {
        case 0x00:
        case 0x10:
        case 0x12:
        case 0x13:
        case 0x40:
        case 0x41:
        case 0x42:
        case 0x43: return true;
        default: return false;
    }
}

Result<std::size_t> readCount(ByteReader& reader, bool extended) {
    SWF_TRY(count, reader.u8());
    if (count == 0xFF && extended) {
        SWF_TRY(wide, reader.u16());
        return std::size_t{wide};
    }
    return std::size_t{count};
}

Result<FillType> readFillType(ByteReader& reader) {
    SWF_TRY(type, reader.u8());
    if (!isKnownFillType(type))
        return std::unexpected(reader.error(QStringLiteral("unknown fill style type %1").arg(type)));
    return static_cast<FillType>(type);
}

struct LineFlags {
    CapStyle startCap, endCap;
    JoinStyle join;
    bool hasFill, noHScale, noVScale, pixelHinting, noClose;
};

CapStyle capFrom(std::uint32_t v) { return v <= 2 ? static_cast<CapStyle>(v) : CapStyle::Round; }
JoinStyle joinFrom(std::uint32_t v) { return v <= 2 ? static_cast<JoinStyle>(v) : JoinStyle::Round; }

Result<LineFlags> readLineFlags(ByteReader& reader) {
    BitReader bits(reader);
    SWF_TRY(startCap, bits.ub(2));
    SWF_TRY(join, bits.ub(2));
    SWF_TRY(hasFill, bits.flag());
    SWF_TRY(noHScale, bits.flag());
    SWF_TRY(noVScale, bits.flag());
    SWF_TRY(pixelHinting, bits.flag());
    SWF_TRY(reserved, bits.ub(5));
    SWF_TRY(noClose, bits.flag());
    SWF_TRY(endCap, bits.ub(2));
    (void)reserved;
    return LineFlags{capFrom(startCap), capFrom(endCap), joinFrom(join), hasFill,
                     noHScale,          noVScale,        pixelHinting,   noClose};
}

void applyFlags(LineStyle& style, const LineFlags& flags) {
    style.startCap = flags.startCap;
    style.endCap = flags.endCap;
    style.join = flags.join;
    style.noHScale = flags.noHScale;
    style.noVScale = flags.noVScale;
    style.pixelHinting = flags.pixelHinting;
    style.noClose = flags.noClose;
}

Result<LineStyle> readLineStyle(ByteReader& reader, int shapeVersion) {
    LineStyle style;
    SWF_TRY(width, reader.u16());
    style.width = width;
    if (shapeVersion < 4) {
        SWF_TRY(color, readColor(reader, shapeVersion));
        style.color = color;
        return style;
    }
    SWF_TRY(flags, readLineFlags(reader));
    applyFlags(style, flags);
    if (flags.join == JoinStyle::Miter) {
        SWF_TRY(limit, reader.u16());
        style.miterLimit = limit / 256.0;
    }
    if (flags.hasFill) {
        SWF_TRY(fill, readFillStyle(reader, shapeVersion));
        style.fill = fill;
    } else {
        SWF_TRY(color, readRgba(reader));
        style.color = color;
    }
    return style;
}

// Morph fills and gradients: every field comes as a start value and an end value.
Result<std::pair<FillStyle, FillStyle>> readMorphFillStyle(ByteReader& reader) {
    SWF_TRY(type, readFillType(reader));
    FillStyle start, end;
    start.type = end.type = type;
    if (type == FillType::Solid) {
        SWF_TRY(from, readRgba(reader));
        SWF_TRY(to, readRgba(reader));
        start.color = from;
        end.color = to;
    } else if (start.isGradient()) {
        SWF_TRY(fromMatrix, readMatrix(reader));
        SWF_TRY(toMatrix, readMatrix(reader));
        start.matrix = fromMatrix;
        end.matrix = toMatrix;
        SWF_TRY(head, readGradientHead(reader));
        start.gradient.spread = end.gradient.spread = head.spread;
        start.gradient.interpolation = end.gradient.interpolation = head.interpolation;
        for (int i = 0; i < head.count; ++i) {
            SWF_TRY(fromRatio, reader.u8());
            SWF_TRY(fromColor, readRgba(reader));
            SWF_TRY(toRatio, reader.u8());
            SWF_TRY(toColor, readRgba(reader));
            start.gradient.records.push_back({fromRatio, fromColor});
            end.gradient.records.push_back({toRatio, toColor});
        }
        if (type == FillType::FocalRadialGradient) {
            SWF_TRY(fromFocal, reader.fixed8());
            SWF_TRY(toFocal, reader.fixed8());
            start.gradient.focalPoint = fromFocal;
            end.gradient.focalPoint = toFocal;
        }
    } else {
        SWF_TRY(id, reader.u16());
        SWF_TRY(fromMatrix, readMatrix(reader));
        SWF_TRY(toMatrix, readMatrix(reader));
        start.bitmapId = end.bitmapId = id;
        start.matrix = fromMatrix;
        end.matrix = toMatrix;
    }
    return std::pair{start, end};
}

Result<std::pair<LineStyle, LineStyle>> readMorphLineStyle(ByteReader& reader, int morphVersion) {
    LineStyle start, end;
    SWF_TRY(fromWidth, reader.u16());
    SWF_TRY(toWidth, reader.u16());
    start.width = fromWidth;
    end.width = toWidth;
    bool hasFill = false;
    if (morphVersion >= 2) {
        SWF_TRY(flags, readLineFlags(reader));
        applyFlags(start, flags);
        applyFlags(end, flags);
        hasFill = flags.hasFill;
        if (flags.join == JoinStyle::Miter) {
            SWF_TRY(limit, reader.u16());
            start.miterLimit = end.miterLimit = limit / 256.0;
        }
    }
    if (hasFill) {
        SWF_TRY(fills, readMorphFillStyle(reader));
        start.fill = fills.first;
        end.fill = fills.second;
    } else {
        SWF_TRY(from, readRgba(reader));
        SWF_TRY(to, readRgba(reader));
        start.color = from;
        end.color = to;
    }
    return std::pair{start, end};
}

}  // namespace

Result<FillStyle> readFillStyle(ByteReader& reader, int shapeVersion) {
    FillStyle style;
    SWF_TRY(type, readFillType(reader));
    style.type = type;
    if (type == FillType::Solid) {
        SWF_TRY(color, readColor(reader, shapeVersion));
        style.color = color;
    } else if (style.isGradient()) {
        SWF_TRY(matrix, readMatrix(reader));
        SWF_TRY(gradient, readGradient(reader, shapeVersion, type == FillType::FocalRadialGradient));
        style.matrix = matrix;
        style.gradient = std::move(gradient);
    } else {
        SWF_TRY(id, reader.u16());
        SWF_TRY(matrix, readMatrix(reader));
        style.bitmapId = id;
        style.matrix = matrix;
    }
    return style;
}

Result<FillStyles> readFillStyles(ByteReader& reader, int shapeVersion) {
    SWF_TRY(count, readCount(reader, shapeVersion >= 2));
    FillStyles styles;
    for (std::size_t i = 0; i < count; ++i) {
        SWF_TRY(style, readFillStyle(reader, shapeVersion));
        styles.push_back(std::move(style));
    }
    return styles;
}

Result<LineStyles> readLineStyles(ByteReader& reader, int shapeVersion) {
    SWF_TRY(count, readCount(reader, true));
    LineStyles styles;
    for (std::size_t i = 0; i < count; ++i) {
        SWF_TRY(style, readLineStyle(reader, shapeVersion));
        styles.push_back(std::move(style));
    }
    return styles;
}

Result<MorphStyles> readMorphStyles(ByteReader& reader, int morphVersion) {
    MorphStyles styles;
    SWF_TRY(fillCount, readCount(reader, true));
    for (std::size_t i = 0; i < fillCount; ++i) {
        SWF_TRY(pair, readMorphFillStyle(reader));
        styles.startFills.push_back(std::move(pair.first));
        styles.endFills.push_back(std::move(pair.second));
    }
    SWF_TRY(lineCount, readCount(reader, true));
    for (std::size_t i = 0; i < lineCount; ++i) {
        SWF_TRY(pair, readMorphLineStyle(reader, morphVersion));
        styles.startLines.push_back(std::move(pair.first));
        styles.endLines.push_back(std::move(pair.second));
    }
    return styles;
}

}  // namespace swf
