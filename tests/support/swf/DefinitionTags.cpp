// Definition tags: shapes, morph shapes, bitmaps and sprites.
#include "BitWriter.h"
#include "BitmapData.h"
#include "SwfRecords.h"
#include "SwfWriter.h"

#include <algorithm>
#include <cmath>

namespace rv::swfwriter {
namespace {

// The two flags that tell whether some strokes keep their width when scaled and some do not.
template <typename Line>
void writeStrokeScalingFlags(BitWriter& out, const std::vector<Line>& lines) {
    auto nonScaling = [](const Line& l) { return l.options.noHScale || l.options.noVScale; };
    out.writeUB(1, std::any_of(lines.begin(), lines.end(), nonScaling));
    out.writeUB(1, !std::all_of(lines.begin(), lines.end(), nonScaling));
}

uint16_t maxWidth(const std::vector<MorphLineStyle>& lines, bool end) {
    uint16_t widest = 0;
    for (const MorphLineStyle& l : lines) widest = std::max(widest, end ? l.endWidth : l.startWidth);
    return widest;
}

}  // namespace

Tags& Tags::defineShape(uint16_t id, const Shape& shape, int version) {
    static constexpr uint16_t codes[] = {TagCode::DefineShape, TagCode::DefineShape2, TagCode::DefineShape3,
                                         TagCode::DefineShape4};
    version = std::clamp(version, 1, 4);
    BitWriter out;
    out.writeU16(id);
    writeRect(out, shape.shapeBounds());
    if (version == 4) {
        writeRect(out, shape.edgeBounds());
        out.writeUB(5, 0);
        out.writeUB(1, shape.nonZeroWinding);
        writeStrokeScalingFlags(out, shape.lines);
    }
    shape.writeWithStyles(out, version);
    return tag(codes[version - 1], out.bytes(), true);
}

Tags& Tags::defineMorphShape(uint16_t id, const MorphShape& morph, int version) {
    BitWriter out;
    out.writeU16(id);
    writeRect(out, grow(morph.start.edgeBounds(), maxWidth(morph.lines, false) / 2));
    writeRect(out, grow(morph.end.edgeBounds(), maxWidth(morph.lines, true) / 2));
    if (version >= 2) {
        writeRect(out, morph.start.edgeBounds());
        writeRect(out, morph.end.edgeBounds());
        out.writeUB(6, 0);
        writeStrokeScalingFlags(out, morph.lines);
    }
    // The offset field counts the bytes from its end to the end edges.
    BitWriter startPart;
    writeMorphFillStyles(startPart, morph.fills);
    writeMorphLineStyles(startPart, morph.lines, version);
    morph.start.writeRecords(startPart, 3, morph.fills.size(), morph.lines.size());
    const QByteArray start = startPart.bytes();
    out.writeU32(static_cast<uint32_t>(start.size()));
    out.writeBytes(start);
    morph.end.writeRecords(out, 3, 0, 0);
    return tag(version >= 2 ? TagCode::DefineMorphShape2 : TagCode::DefineMorphShape, out.bytes(), true);
}

Tags& Tags::defineBitsLossless(uint16_t id, const LosslessFormat& format, const QByteArray& zlibData, int version) {
    BitWriter out;
    out.writeU16(id);
    out.writeU8(format.format);
    out.writeU16(format.width);
    out.writeU16(format.height);
    if (format.format == LosslessFormat::ColorMapped) out.writeU8(format.colorTableSize);
    out.writeBytes(zlibData);
    return tag(version >= 2 ? TagCode::DefineBitsLossless2 : TagCode::DefineBitsLossless, out.bytes(), true);
}

Tags& Tags::defineBitsLossless(uint16_t id, const QImage& image, int version) {
    const LosslessFormat format{LosslessFormat::Direct32, static_cast<uint16_t>(image.width()),
                                static_cast<uint16_t>(image.height()), 0};
    return defineBitsLossless(id, format, losslessDirectData(image, version), version);
}

Tags& Tags::defineBitsLosslessPalette(uint16_t id, const std::vector<Rgba>& palette, int width, int height,
                                      const QByteArray& indices, int version) {
    const LosslessFormat format{LosslessFormat::ColorMapped, static_cast<uint16_t>(width),
                                static_cast<uint16_t>(height),
                                static_cast<uint8_t>(palette.empty() ? 0 : palette.size() - 1)};
    return defineBitsLossless(id, format, losslessPaletteData(palette, width, indices, version), version);
}

Tags& Tags::defineBitsJpeg2(uint16_t id, const QByteArray& jpeg) {
    BitWriter out;
    out.writeU16(id);
    out.writeBytes(jpeg);
    return tag(TagCode::DefineBitsJpeg2, out.bytes(), true);
}

Tags& Tags::defineBitsJpeg3(uint16_t id, const QByteArray& jpeg, const QByteArray& zlibAlpha) {
    BitWriter out;
    out.writeU16(id);
    out.writeU32(static_cast<uint32_t>(jpeg.size()));
    out.writeBytes(jpeg);
    out.writeBytes(zlibAlpha);
    return tag(TagCode::DefineBitsJpeg3, out.bytes(), true);
}

Tags& Tags::defineBitsJpeg3(uint16_t id, const QImage& image, int quality) {
    return defineBitsJpeg3(id, encodeJpeg(image, quality), alphaPlaneData(image));
}

Tags& Tags::defineBitsJpeg4(uint16_t id, const QByteArray& jpeg, const QByteArray& zlibAlpha, double deblock) {
    BitWriter out;
    out.writeU16(id);
    out.writeU32(static_cast<uint32_t>(jpeg.size()));
    out.writeU16(static_cast<uint16_t>(std::lround(deblock * 256)));
    out.writeBytes(jpeg);
    out.writeBytes(zlibAlpha);
    return tag(TagCode::DefineBitsJpeg4, out.bytes(), true);
}

Tags& Tags::defineBits(uint16_t id, const QByteArray& jpegWithoutTables) {
    BitWriter out;
    out.writeU16(id);
    out.writeBytes(jpegWithoutTables);
    return tag(TagCode::DefineBits, out.bytes(), true);
}

Tags& Tags::defineSprite(uint16_t id, const Tags& timeline, std::optional<uint16_t> frameCount) {
    BitWriter out;
    out.writeU16(id);
    out.writeU16(frameCount.value_or(timeline.showFrameCount()));
    out.writeBytes(timeline.bytes());
    return tag(TagCode::DefineSprite, out.bytes(), true);
}

}  // namespace rv::swfwriter
