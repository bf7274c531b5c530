#include "swf/format/FontParser.h"

#include "swf/format/Records.h"
#include "swf/format/ShapeParser.h"
#include "swf/io/BitReader.h"
#include "swf/io/LegacyText.h"
#include "swf/io/Try.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace swf {
namespace {

// Font names are length-prefixed, not terminated; many tools still end them with a NUL.
Result<QString> readFontName(ByteReader& reader, bool shiftJis, int swfVersion) {
    SWF_TRY(length, reader.u8());
    SWF_TRY(bytes, reader.take(length));
    while (!bytes.empty() && bytes.back() == 0) bytes = bytes.first(bytes.size() - 1);
    if (swfVersion < 6 && shiftJis) return decodeShiftJis(bytes);
    return decodeSwfString(bytes, swfVersion);
}

// One glyph's outline: the bytes between its offset and the next one's, kept encoded. A glyph
// whose offsets point outside the table stays empty: the font's other glyphs still draw.
SharedSpan readGlyph(const ByteReader& table, std::size_t from, std::size_t to, const MovieBytes& movie) {
    const auto bytes = table.bytes();
    to = std::min(to, bytes.size());
    if (from >= to) return {};
    return movie.keep(bytes.subspan(from, to - from));
}

// Outlines from an offset table whose offsets count from the table's start; `end` is where
// the last glyph's bytes stop.
std::vector<Glyph> readGlyphs(const ByteReader& table, const std::vector<std::size_t>& offsets, std::size_t end,
                              const MovieBytes& movie) {
    std::vector<Glyph> glyphs(offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        glyphs[i].encodedOutline = readGlyph(table, offsets[i], i + 1 < offsets.size() ? offsets[i + 1] : end, movie);
    return glyphs;
}

// Codes up to `count` or the end of the data, whichever comes first.
std::vector<char16_t> readCodes(ByteReader& reader, std::size_t count, bool wide, bool shiftJis, int swfVersion) {
    std::vector<char16_t> codes;
    codes.reserve(std::min(count, reader.remaining()));
    for (std::size_t i = 0; i < count; ++i) {
        auto code = wide ? reader.u16() : Result<std::uint16_t>(reader.u8());
        if (!code) break;
        codes.push_back(glyphCodeToUnicode(*code, shiftJis, swfVersion));
    }
    return codes;
}

// Ascent, descent, leading, advances, bounds and kerning; what the data holds of them.
void readLayout(ByteReader& reader, Font& font, bool wideCodes, int swfVersion) {
    auto ascent = reader.u16();
    auto descent = ascent ? reader.u16() : Result<std::uint16_t>(std::unexpected(ascent.error()));
    auto leading = descent ? reader.i16() : Result<std::int16_t>(std::unexpected(descent.error()));
    if (!leading) return;
    font.metrics = FontMetrics{*ascent, *descent, *leading};
    for (Glyph& glyph : font.glyphs) {
        auto advance = reader.i16();
        if (!advance) return;
        glyph.advance = *advance;
    }
    for (Glyph& glyph : font.glyphs) {
        auto bounds = readRect(reader);
        if (!bounds) return;
        glyph.bounds = *bounds;
    }
    auto count = reader.u16();
    if (!count) return;
    for (std::uint16_t i = 0; i < *count; ++i) {
        auto left = wideCodes ? reader.u16() : Result<std::uint16_t>(reader.u8());
        auto right = left ? (wideCodes ? reader.u16() : Result<std::uint16_t>(reader.u8())) : left;
        auto adjustment = right ? reader.i16() : Result<std::int16_t>(std::unexpected(right.error()));
        if (!adjustment) return;
        // Kerning codes are stored like the code table's, so they compare with the glyphs' codes.
        font.kerning.push_back({glyphCodeToUnicode(*left, font.shiftJis, swfVersion),
                                glyphCodeToUnicode(*right, font.shiftJis, swfVersion), *adjustment});
    }
}

// IEEE half precision: sign, 5 exponent bits, 10 mantissa bits.
Result<float> readFloat16(ByteReader& reader) {
    SWF_TRY(bits, reader.u16());
    const float sign = (bits & 0x8000) ? -1.0f : 1.0f;
    const int exponent = (bits >> 10) & 0x1F;
    const int mantissa = bits & 0x3FF;
    if (exponent == 0) return sign * std::ldexp(static_cast<float>(mantissa), -24);
    if (exponent == 31) return mantissa ? std::numeric_limits<float>::quiet_NaN() : sign * INFINITY;
    return sign * std::ldexp(static_cast<float>(mantissa | 0x400), exponent - 25);
}

}  // namespace

char16_t glyphCodeToUnicode(std::uint16_t code, bool shiftJis, int swfVersion) {
    if (swfVersion >= 6 || code < 0x80) return code;
    const std::uint8_t pair[] = {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF)};
    const std::span<const std::uint8_t> bytes = code > 0xFF ? std::span(pair) : std::span(pair).last(1);
    const QString text = shiftJis ? decodeShiftJis(bytes) : decodeLegacyText(bytes);
    return text.size() == 1 ? text.front().unicode() : u'\uFFFD';
}

ShapeRecords glyphOutline(const Glyph& glyph) {
    if (glyph.encodedOutline.empty()) return glyph.outline;
    ByteReader reader(glyph.encodedOutline.bytes());
    auto records = readShapeRecords(reader, 1, false);
    return records ? std::move(*records) : ShapeRecords{};
}

Result<Font> parseDefineFont(ByteReader& reader, const MovieBytes& movie) {
    Font font;
    SWF_TRY(id, reader.u16());
    font.id = id;
    ByteReader table(reader.rest(), reader.absoluteOffset(), reader.tagCode());
    if (table.atEnd()) return font;  // no glyphs: a device font named by DefineFontInfo
    // The first offset points just past the table, so it tells how many glyphs there are.
    SWF_TRY(first, table.u16());
    const std::size_t count = first / 2;
    std::vector<std::size_t> offsets{first};
    for (std::size_t i = 1; i < count && !table.atEnd(); ++i) {
        SWF_TRY(offset, table.u16());
        offsets.push_back(offset);
    }
    font.glyphs = readGlyphs(table, offsets, table.bytes().size(), movie);
    return font;
}

Result<Font> parseDefineFont2(ByteReader& reader, int fontVersion, int swfVersion, const MovieBytes& movie) {
    Font font;
    font.version = fontVersion;
    SWF_TRY(id, reader.u16());
    SWF_TRY(flags, reader.u8());
    SWF_TRY(language, reader.u8());
    font.id = id;
    const bool hasLayout = flags & 0x80;
    font.shiftJis = flags & 0x40;
    font.smallText = flags & 0x20;
    font.ansi = flags & 0x10;
    const bool wideOffsets = flags & 0x08;
    const bool wideCodes = flags & 0x04;
    font.italic = flags & 0x02;
    font.bold = flags & 0x01;
    font.language = language;
    SWF_TRY(name, readFontName(reader, font.shiftJis, swfVersion));
    font.name = std::move(name);
    SWF_TRY(glyphCount, reader.u16());

    ByteReader table(reader.rest(), reader.absoluteOffset(), reader.tagCode());
    auto offset = [&]() { return wideOffsets ? table.u32() : Result<std::uint32_t>(table.u16()); };
    std::vector<std::size_t> offsets;
    offsets.reserve(std::min<std::size_t>(glyphCount, table.remaining() / 2));
    // A count that promises more offsets than the tag holds keeps the glyphs it has.
    for (std::size_t i = 0; i < glyphCount; ++i) {
        auto at = offset();
        if (!at) break;
        offsets.push_back(*at);
    }
    // Fonts without glyphs often leave out the code table offset as well.
    const std::size_t layoutOnly = hasLayout ? 8 : 0;
    std::size_t codeTable = table.position();
    if (glyphCount > 0 || table.remaining() > layoutOnly) {
        auto at = offset();
        codeTable = at && glyphCount > 0 ? *at : table.position();
    }
    codeTable = std::min(codeTable, table.bytes().size());
    font.glyphs = readGlyphs(table, offsets, codeTable, movie);

    ByteReader rest(table.bytes().subspan(codeTable), table.absoluteOffset() - table.position() + codeTable,
                    table.tagCode());
    const auto codes = readCodes(rest, font.glyphs.size(), wideCodes, font.shiftJis, swfVersion);
    for (std::size_t i = 0; i < codes.size(); ++i) font.glyphs[i].code = codes[i];
    if (hasLayout) readLayout(rest, font, wideCodes, swfVersion);
    return font;
}

Result<FontInfo> parseDefineFontInfo(ByteReader& reader, int infoVersion, int swfVersion) {
    FontInfo info;
    SWF_TRY(id, reader.u16());
    info.fontId = id;
    // The name comes before the flags that say how it is encoded.
    const auto nameStart = reader.position();
    SWF_TRY(nameLength, reader.u8());
    SWF_CHECK(reader.skip(nameLength));
    SWF_TRY(flags, reader.u8());
    info.smallText = flags & 0x20;
    info.shiftJis = flags & 0x10;
    info.ansi = flags & 0x08;
    info.italic = flags & 0x04;
    info.bold = flags & 0x02;
    const bool wideCodes = infoVersion >= 2 || (flags & 0x01);
    if (infoVersion >= 2) {
        SWF_TRY(language, reader.u8());
        info.language = language;
    }
    ByteReader name(reader.bytes().subspan(nameStart), reader.absoluteOffset(), reader.tagCode());
    SWF_TRY(decodedName, readFontName(name, info.shiftJis, swfVersion));
    info.name = std::move(decodedName);
    const std::size_t count = reader.remaining() / (wideCodes ? 2 : 1);
    info.codes = readCodes(reader, count, wideCodes, info.shiftJis, swfVersion);
    return info;
}

Result<FontName> parseDefineFontName(ByteReader& reader, int swfVersion) {
    SWF_TRY(id, reader.u16());
    SWF_TRY(name, reader.string(swfVersion));
    // Some writers end the tag after the name.
    QString copyright = reader.atEnd() ? QString() : reader.string(swfVersion).value_or(QString());
    return FontName{id, std::move(name), std::move(copyright)};
}

Result<FontAlignZones> parseDefineFontAlignZones(ByteReader& reader) {
    FontAlignZones zones;
    SWF_TRY(id, reader.u16());
    SWF_TRY(hint, reader.u8());
    zones.fontId = id;
    zones.hint = hint >> 6;
    while (!reader.atEnd()) {
        GlyphAlignZones glyph;
        SWF_TRY(count, reader.u8());
        for (int i = 0; i < count; ++i) {
            SWF_TRY(position, readFloat16(reader));
            SWF_TRY(range, readFloat16(reader));
            glyph.zones.push_back({position, range});
        }
        SWF_TRY(mask, reader.u8());
        glyph.alignY = mask & 0x02;
        glyph.alignX = mask & 0x01;
        zones.glyphs.push_back(std::move(glyph));
    }
    return zones;
}

Result<TextRenderSettings> parseCsmTextSettings(ByteReader& reader) {
    TextRenderSettings settings;
    SWF_TRY(id, reader.u16());
    SWF_TRY(flags, reader.u8());
    SWF_TRY(thickness, reader.u32());
    SWF_TRY(sharpness, reader.u32());
    settings.textId = id;
    settings.renderer = flags >> 6;
    settings.gridFit = (flags >> 3) & 0x07;
    settings.thickness = std::bit_cast<float>(thickness);
    settings.sharpness = std::bit_cast<float>(sharpness);
    return settings;
}

void applyFontInfo(Font& font, const FontInfo& info) {
    font.name = info.name;
    font.bold = info.bold;
    font.italic = info.italic;
    font.smallText = info.smallText;
    font.shiftJis = info.shiftJis;
    font.ansi = info.ansi;
    font.language = info.language;
    // Device fonts may come without glyphs: the codes alone say which characters a text shows.
    if (font.glyphs.size() < info.codes.size()) font.glyphs.resize(info.codes.size());
    for (std::size_t i = 0; i < info.codes.size(); ++i) font.glyphs[i].code = info.codes[i];
}

}  // namespace swf
