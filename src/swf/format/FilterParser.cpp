#include "swf/format/FilterParser.h"

#include "swf/format/Records.h"
#include "swf/io/Try.h"

#include <bit>

namespace swf {
namespace {

Result<double> readFixed16(ByteReader& reader) {
    SWF_TRY(raw, reader.u32());
    return static_cast<std::int32_t>(raw) / 65536.0;
}

Result<float> readFloat(ByteReader& reader) {
    SWF_TRY(raw, reader.u32());
    return std::bit_cast<float>(raw);
}

Result<BlurAmount> readBlurSizes(ByteReader& reader) {
    SWF_TRY(x, readFixed16(reader));
    SWF_TRY(y, readFixed16(reader));
    return BlurAmount{x, y, 1};
}

// The flag byte that ends every shadow-like filter: inner, knockout and composite source, then
// either five bits of passes or the on-top bit and four bits of passes.
void applyShadowFlags(ShadowOptions& options, std::uint8_t flags, bool hasOnTop) {
    options.inner = flags & 0x80;
    options.knockout = flags & 0x40;
    options.compositeSource = flags & 0x20;
    if (hasOnTop) {
        options.onTop = flags & 0x10;
        options.blur.passes = flags & 0x0F;
    } else {
        options.blur.passes = flags & 0x1F;
    }
}

// Blur sizes, then the angle and distance unless the filter is a glow, then strength and flags.
Result<ShadowOptions> readShadowOptions(ByteReader& reader, bool hasDirection, bool hasOnTop) {
    ShadowOptions options;
    SWF_TRY(blur, readBlurSizes(reader));
    options.blur = blur;
    if (hasDirection) {
        SWF_TRY(angle, readFixed16(reader));
        SWF_TRY(distance, readFixed16(reader));
        options.angle = angle;
        options.distance = distance;
    }
    SWF_TRY(strength, reader.fixed8());
    SWF_TRY(flags, reader.u8());
    options.strength = strength;
    applyShadowFlags(options, flags, hasOnTop);
    return options;
}

Result<std::vector<GradientRecord>> readFilterGradient(ByteReader& reader) {
    SWF_TRY(count, reader.u8());
    std::vector<GradientRecord> records(count);
    for (GradientRecord& record : records) {
        SWF_TRY(color, readRgba(reader));
        record.color = color;
    }
    for (GradientRecord& record : records) {
        SWF_TRY(ratio, reader.u8());
        record.ratio = ratio;
    }
    return records;
}

Result<Filter> readDropShadow(ByteReader& reader) {
    SWF_TRY(color, readRgba(reader));
    SWF_TRY(options, readShadowOptions(reader, true, false));
    return DropShadowFilter{color, options};
}

Result<Filter> readBlur(ByteReader& reader) {
    SWF_TRY(blur, readBlurSizes(reader));
    SWF_TRY(flags, reader.u8());
    blur.passes = flags >> 3;
    return BlurFilter{blur};
}

Result<Filter> readGlow(ByteReader& reader) {
    SWF_TRY(color, readRgba(reader));
    SWF_TRY(options, readShadowOptions(reader, false, false));
    return GlowFilter{color, options};
}

Result<Filter> readBevel(ByteReader& reader) {
    // The file holds the highlight colour first, whatever the format's documentation calls it.
    SWF_TRY(highlight, readRgba(reader));
    SWF_TRY(shadow, readRgba(reader));
    SWF_TRY(options, readShadowOptions(reader, true, true));
    return BevelFilter{shadow, highlight, options};
}

template <typename GradientFilter>
Result<Filter> readGradientFilter(ByteReader& reader) {
    SWF_TRY(colors, readFilterGradient(reader));
    SWF_TRY(options, readShadowOptions(reader, true, true));
    return GradientFilter{std::move(colors), options};
}

Result<Filter> readConvolution(ByteReader& reader) {
    ConvolutionFilter filter;
    SWF_TRY(columns, reader.u8());
    SWF_TRY(rows, reader.u8());
    SWF_TRY(divisor, readFloat(reader));
    SWF_TRY(bias, readFloat(reader));
    filter.columns = columns;
    filter.rows = rows;
    filter.divisor = divisor;
    filter.bias = bias;
    filter.weights.resize(std::size_t{columns} * rows);
    for (float& weight : filter.weights) {
        SWF_TRY(value, readFloat(reader));
        weight = value;
    }
    SWF_TRY(color, readRgba(reader));
    SWF_TRY(flags, reader.u8());
    filter.defaultColor = color;
    filter.clamp = flags & 0x02;
    filter.preserveAlpha = flags & 0x01;
    return filter;
}

Result<Filter> readColorMatrix(ByteReader& reader) {
    ColorMatrixFilter filter;
    for (float& value : filter.matrix) {
        SWF_TRY(read, readFloat(reader));
        value = read;
    }
    return filter;
}

}  // namespace

Result<Filter> parseFilter(ByteReader& reader) {
    SWF_TRY(id, reader.u8());
    switch (id) {
        case 0: return readDropShadow(reader);
        case 1: return readBlur(reader);
        case 2: return readGlow(reader);
        case 3: return readBevel(reader);
        case 4: return readGradientFilter<GradientGlowFilter>(reader);
        case 5: return readConvolution(reader);
        case 6: return readColorMatrix(reader);
        case 7: return readGradientFilter<GradientBevelFilter>(reader);
        default: return std::unexpected(reader.error(QStringLiteral("unknown filter %1").arg(id)));
    }
}

Result<FilterList> parseFilterList(ByteReader& reader) {
    SWF_TRY(count, reader.u8());
    FilterList filters;
    filters.reserve(count);
    for (int i = 0; i < count; ++i) {
        SWF_TRY(filter, parseFilter(reader));
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace swf
