#include "swf/format/TextParser.h"

#include "swf/format/Records.h"
#include "swf/io/BitReader.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

constexpr std::uint8_t kHasFont = 0x08;
constexpr std::uint8_t kHasColor = 0x04;
constexpr std::uint8_t kHasY = 0x02;
constexpr std::uint8_t kHasX = 0x01;

Result<void> readGlyphEntries(ByteReader& reader, int count, int glyphBits, int advanceBits, TextRecord& record) {
    BitReader bits(reader);
    for (int i = 0; i < count; ++i) {
        SWF_TRY(index, bits.ub(glyphBits));
        SWF_TRY(advance, bits.sb(advanceBits));
        record.glyphs.push_back({index, advance});
    }
    return {};
}

// A style record: the flags that say which style fields follow, then the glyph entries.
Result<void> readStyledRecord(ByteReader& reader, std::uint8_t flags, int textVersion, TextRecord& record) {
    if (flags & kHasFont) {
        SWF_TRY(font, reader.u16());
        record.fontId = font;
    }
    if (flags & kHasColor) {
        SWF_TRY(color, textVersion >= 2 ? readRgba(reader) : readRgb(reader));
        record.color = color;
    }
    if (flags & kHasX) {
        SWF_TRY(x, reader.i16());
        record.x = x;
    }
    if (flags & kHasY) {
        SWF_TRY(y, reader.i16());
        record.y = y;
    }
    if (flags & kHasFont) {
        SWF_TRY(height, reader.u16());
        record.height = height;
    }
    return {};
}

}  // namespace

Result<StaticText> parseDefineText(ByteReader& reader, int version) {
    StaticText text;
    text.version = version;
    SWF_TRY(id, reader.u16());
    SWF_TRY(bounds, readRect(reader));
    SWF_TRY(matrix, readMatrix(reader));
    SWF_TRY(glyphBits, reader.u8());
    SWF_TRY(advanceBits, reader.u8());
    text.id = id;
    text.bounds = bounds;
    text.matrix = matrix;
    if (glyphBits > 32 || advanceBits > 32)
        return std::unexpected(reader.error(QStringLiteral("glyph or advance fields wider than 32 bits")));
    while (!reader.atEnd()) {
        SWF_TRY(flags, reader.u8());
        if (flags == 0) break;  // the end of the records
        TextRecord record;
        int count = 0;
        if (flags & 0x80) {
            if (!readStyledRecord(reader, flags, version, record)) break;
            auto glyphCount = reader.u8();
            if (!glyphCount) break;
            count = *glyphCount;
        } else {
            count = flags & 0x7F;  // the first movies' glyph-only records: a 7-bit count
        }
        const auto read = readGlyphEntries(reader, count, glyphBits, advanceBits, record);
        text.records.push_back(std::move(record));
        if (!read) break;
    }
    return text;
}

Result<EditText> parseDefineEditText(ByteReader& reader, int swfVersion) {
    EditText field;
    SWF_TRY(id, reader.u16());
    SWF_TRY(bounds, readRect(reader));
    SWF_TRY(flags1, reader.u8());
    SWF_TRY(flags2, reader.u8());
    field.id = id;
    field.bounds = bounds;
    const bool hasText = flags1 & 0x80;
    field.wordWrap = flags1 & 0x40;
    field.multiline = flags1 & 0x20;
    field.password = flags1 & 0x10;
    field.readOnly = flags1 & 0x08;
    const bool hasColor = flags1 & 0x04;
    const bool hasMaxLength = flags1 & 0x02;
    const bool hasFont = flags1 & 0x01;
    const bool hasFontClass = flags2 & 0x80;
    field.autoSize = flags2 & 0x40;
    const bool hasLayout = flags2 & 0x20;
    field.noSelect = flags2 & 0x10;
    field.border = flags2 & 0x08;
    field.wasStatic = flags2 & 0x04;
    field.html = flags2 & 0x02;
    field.useOutlines = flags2 & 0x01;
    if (hasFont) {
        SWF_TRY(font, reader.u16());
        field.fontId = font;
    }
    if (hasFontClass) {
        SWF_TRY(fontClass, reader.string(swfVersion));
        field.fontClass = std::move(fontClass);
    }
    if (hasFont || hasFontClass) {
        SWF_TRY(height, reader.u16());
        field.fontHeight = height;
    }
    if (hasColor) {
        SWF_TRY(color, readRgba(reader));
        field.color = color;
    }
    if (hasMaxLength) {
        SWF_TRY(maxLength, reader.u16());
        field.maxLength = maxLength;
    }
    if (hasLayout) {
        SWF_TRY(align, reader.u8());
        SWF_TRY(left, reader.u16());
        SWF_TRY(right, reader.u16());
        SWF_TRY(indent, reader.u16());
        SWF_TRY(leading, reader.i16());
        field.layout =
            EditTextLayout{align <= 3 ? static_cast<TextAlign>(align) : TextAlign::Left, left, right, indent, leading};
    }
    SWF_TRY(variable, reader.string(swfVersion));
    field.variableName = std::move(variable);
    if (hasText) {
        // Some writers leave out the text's terminator at the end of the tag.
        auto text = reader.string(swfVersion);
        field.initialText = text ? std::move(*text) : decodeSwfString(reader.rest(), swfVersion);
    }
    return field;
}

}  // namespace swf
