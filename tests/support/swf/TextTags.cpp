// Font and text tags: DefineFont 1-3, DefineFontInfo 1-2, DefineFontName,
// DefineFontAlignZones, CSMTextSettings, DefineText 1-2 and DefineEditText.
#include "BitWriter.h"
#include "SwfRecords.h"
#include "SwfWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rv::swfwriter {
namespace {

QByteArray glyphBytes(const Shape& outline) {
    BitWriter out;
    outline.writeRecords(out, 1, 1, 0);
    return out.bytes();
}

void writeFontName(BitWriter& out, const QByteArray& name) {
    out.writeU8(static_cast<uint8_t>(name.size()));
    out.writeBytes(name);
}

void writeCode(BitWriter& out, uint16_t code, bool wide) {
    if (wide)
        out.writeU16(code);
    else
        out.writeU8(static_cast<uint8_t>(code));
}

// IEEE half precision, rounded toward zero: enough for align zones.
uint16_t toFloat16(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint16_t sign = static_cast<uint16_t>((bits >> 16) & 0x8000);
    const int exponent = static_cast<int>((bits >> 23) & 0xFF) - 127 + 15;
    if (value == 0 || exponent <= 0) return sign;
    if (exponent >= 31) return sign | 0x7C00;
    return static_cast<uint16_t>(sign | (exponent << 10) | ((bits >> 13) & 0x3FF));
}

int glyphIndexBits(const std::vector<TextRun>& runs) {
    uint32_t largest = 0;
    for (const TextRun& run : runs)
        for (const TextGlyph& g : run.glyphs) largest = std::max(largest, g.index);
    return std::max(1, unsignedBits({largest}));
}

int advanceBits(const std::vector<TextRun>& runs) {
    int bits = 1;
    for (const TextRun& run : runs)
        for (const TextGlyph& g : run.glyphs) bits = std::max(bits, signedBits({g.advance}));
    return bits;
}

}  // namespace

Tags& Tags::defineFont(uint16_t id, const std::vector<Shape>& glyphs) {
    BitWriter out;
    out.writeU16(id);
    std::vector<QByteArray> shapes;
    for (const Shape& glyph : glyphs) shapes.push_back(glyphBytes(glyph));
    uint16_t offset = static_cast<uint16_t>(shapes.size() * 2);
    for (const QByteArray& shape : shapes) {
        out.writeU16(offset);
        offset = static_cast<uint16_t>(offset + shape.size());
    }
    for (const QByteArray& shape : shapes) out.writeBytes(shape);
    return tag(TagCode::DefineFont, out.bytes(), true);
}

Tags& Tags::defineFontInfo(uint16_t fontId, const FontDefinition& font, int version) {
    BitWriter out;
    out.writeU16(fontId);
    writeFontName(out, font.name);
    const bool wide = version >= 2 || font.wideCodes;
    out.writeUB(2, 0);
    out.writeUB(1, font.smallText);
    out.writeUB(1, font.shiftJis);
    out.writeUB(1, font.ansi);
    out.writeUB(1, font.italic);
    out.writeUB(1, font.bold);
    out.writeUB(1, wide);
    if (version >= 2) out.writeU8(font.language);
    for (const FontGlyph& glyph : font.glyphs) writeCode(out, glyph.code, wide);
    return tag(version >= 2 ? TagCode::DefineFontInfo2 : TagCode::DefineFontInfo, out.bytes(), true);
}

Tags& Tags::defineFont2(uint16_t id, const FontDefinition& font, int version) {
    std::vector<QByteArray> shapes;
    for (const FontGlyph& glyph : font.glyphs) shapes.push_back(glyphBytes(glyph.outline));
    const size_t offsetSize = font.wideOffsets ? 4 : 2;
    BitWriter table;  // offsets, code table offset, outlines: offsets count from its start
    uint32_t offset = static_cast<uint32_t>((shapes.size() + 1) * offsetSize);
    auto writeOffset = [&](uint32_t value) {
        if (font.wideOffsets)
            table.writeU32(value);
        else
            table.writeU16(static_cast<uint16_t>(value));
    };
    for (const QByteArray& shape : shapes) {
        writeOffset(offset);
        offset += static_cast<uint32_t>(shape.size());
    }
    writeOffset(offset);
    for (const QByteArray& shape : shapes) table.writeBytes(shape);
    for (const FontGlyph& glyph : font.glyphs) writeCode(table, glyph.code, font.wideCodes);

    BitWriter out;
    out.writeU16(id);
    out.writeUB(1, font.layout.has_value());
    out.writeUB(1, font.shiftJis);
    out.writeUB(1, font.smallText);
    out.writeUB(1, font.ansi);
    out.writeUB(1, font.wideOffsets);
    out.writeUB(1, font.wideCodes);
    out.writeUB(1, font.italic);
    out.writeUB(1, font.bold);
    out.writeU8(font.language);
    writeFontName(out, font.name);
    out.writeU16(static_cast<uint16_t>(font.glyphs.size()));
    out.writeBytes(table.bytes());
    if (font.layout) {
        out.writeU16(font.layout->ascent);
        out.writeU16(font.layout->descent);
        out.writeS16(font.layout->leading);
        for (const FontGlyph& glyph : font.glyphs) out.writeS16(glyph.advance);
        for (const FontGlyph& glyph : font.glyphs) {
            writeRect(out, glyph.bounds);
            out.align();
        }
        out.writeU16(static_cast<uint16_t>(font.layout->kerning.size()));
        for (const KerningRecord& k : font.layout->kerning) {
            writeCode(out, k.left, font.wideCodes);
            writeCode(out, k.right, font.wideCodes);
            out.writeS16(k.adjustment);
        }
    }
    return tag(version >= 3 ? TagCode::DefineFont3 : TagCode::DefineFont2, out.bytes(), true);
}

Tags& Tags::defineFontName(uint16_t fontId, const QString& name, const QString& copyright) {
    BitWriter out;
    out.writeU16(fontId);
    out.writeString(name);
    out.writeString(copyright);
    return tag(TagCode::DefineFontName, out.bytes(), true);
}

Tags& Tags::defineFontAlignZones(uint16_t fontId, uint8_t hint, const std::vector<GlyphAlignZones>& glyphs) {
    BitWriter out;
    out.writeU16(fontId);
    out.writeU8(static_cast<uint8_t>(hint << 6));
    for (const GlyphAlignZones& glyph : glyphs) {
        out.writeU8(static_cast<uint8_t>(glyph.zones.size()));
        for (const AlignZone& zone : glyph.zones) {
            out.writeU16(toFloat16(zone.position));
            out.writeU16(toFloat16(zone.range));
        }
        out.writeU8(static_cast<uint8_t>((glyph.alignY ? 2 : 0) | (glyph.alignX ? 1 : 0)));
    }
    return tag(TagCode::DefineFontAlignZones, out.bytes(), true);
}

Tags& Tags::csmTextSettings(uint16_t textId, uint8_t renderer, uint8_t gridFit, float thickness, float sharpness) {
    BitWriter out;
    out.writeU16(textId);
    out.writeUB(2, renderer);
    out.writeUB(3, gridFit);
    out.writeUB(3, 0);
    out.writeU32(std::bit_cast<uint32_t>(thickness));
    out.writeU32(std::bit_cast<uint32_t>(sharpness));
    out.writeU8(0);
    return tag(TagCode::CsmTextSettings, out.bytes(), true);
}

Tags& Tags::defineText(uint16_t id, const Rect& bounds, const Matrix& matrix, const std::vector<TextRun>& runs,
                       int version) {
    BitWriter out;
    out.writeU16(id);
    writeRect(out, bounds);
    writeMatrix(out, matrix);
    const int glyphBits = glyphIndexBits(runs), advBits = advanceBits(runs);
    out.writeU8(static_cast<uint8_t>(glyphBits));
    out.writeU8(static_cast<uint8_t>(advBits));
    for (const TextRun& run : runs) {
        out.writeUB(1, 1);
        out.writeUB(3, 0);
        out.writeUB(1, run.font.has_value());
        out.writeUB(1, run.color.has_value());
        out.writeUB(1, run.y.has_value());
        out.writeUB(1, run.x.has_value());
        if (run.font) out.writeU16(*run.font);
        if (run.color) version >= 2 ? writeRgba(out, *run.color) : writeRgb(out, *run.color);
        if (run.x) out.writeS16(*run.x);
        if (run.y) out.writeS16(*run.y);
        if (run.font) out.writeU16(run.height);
        out.writeU8(static_cast<uint8_t>(run.glyphs.size()));
        for (const TextGlyph& g : run.glyphs) {
            out.writeUB(glyphBits, g.index);
            out.writeSB(advBits, g.advance);
        }
        out.align();
    }
    out.writeU8(0);
    return tag(version >= 2 ? TagCode::DefineText2 : TagCode::DefineText, out.bytes(), true);
}

Tags& Tags::defineEditText(uint16_t id, const EditTextDefinition& f) {
    BitWriter out;
    out.writeU16(id);
    writeRect(out, f.bounds);
    for (bool flag : {f.initialText.has_value(), f.wordWrap, f.multiline, f.password, f.readOnly, f.color.has_value(),
                      f.maxLength.has_value(), f.font.has_value(), f.fontClass.has_value(), f.autoSize,
                      f.layout.has_value(), f.noSelect, f.border, f.wasStatic, f.html, f.useOutlines})
        out.writeUB(1, flag);
    if (f.font) out.writeU16(*f.font);
    if (f.fontClass) out.writeString(*f.fontClass);
    if (f.font || f.fontClass) out.writeU16(f.height);
    if (f.color) writeRgba(out, *f.color);
    if (f.maxLength) out.writeU16(*f.maxLength);
    if (f.layout) {
        out.writeU8(f.layout->align);
        out.writeU16(f.layout->leftMargin);
        out.writeU16(f.layout->rightMargin);
        out.writeU16(f.layout->indent);
        out.writeS16(f.layout->leading);
    }
    out.writeBytes(f.variableName);
    out.writeU8(0);
    if (f.initialText) {
        out.writeBytes(*f.initialText);
        out.writeU8(0);
    }
    return tag(TagCode::DefineEditText, out.bytes(), true);
}

}  // namespace rv::swfwriter
