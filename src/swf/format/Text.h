// Static texts (DefineText 1-2) and text fields (DefineEditText) as parsed.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

struct GlyphEntry {
    std::uint32_t index = 0;   // into the font's glyphs
    std::int32_t advance = 0;  // twips to the next glyph's origin
    bool operator==(const GlyphEntry&) const = default;
};

// A run of glyphs; the style fields that are set change the style in force from here on.
struct TextRecord {
    std::optional<std::uint16_t> fontId;
    std::optional<Rgba> color;
    std::optional<std::int16_t> x;        // twips in the text's space
    std::optional<std::int16_t> y;        // the baseline
    std::optional<std::uint16_t> height;  // twips; comes with fontId
    std::vector<GlyphEntry> glyphs;
    bool operator==(const TextRecord&) const = default;
};

struct StaticText {
    std::uint16_t id = 0;
    int version = 1;  // DefineText 1 (RGB) or 2 (RGBA)
    Rect bounds;
    Matrix matrix;  // from the text's space to the character's
    std::vector<TextRecord> records;
};

enum class TextAlign : std::uint8_t { Left = 0, Right = 1, Center = 2, Justify = 3 };

// DefineEditText's layout block: twips, leading may be negative.
struct EditTextLayout {
    TextAlign align = TextAlign::Left;
    std::uint16_t leftMargin = 0;
    std::uint16_t rightMargin = 0;
    std::uint16_t indent = 0;
    std::int16_t leading = 0;
    bool operator==(const EditTextLayout&) const = default;
};

struct EditText {
    std::uint16_t id = 0;
    Rect bounds;
    bool wordWrap = false;
    bool multiline = false;
    bool password = false;
    bool readOnly = false;
    bool autoSize = false;
    bool noSelect = false;
    bool border = false;
    bool wasStatic = false;
    bool html = false;
    bool useOutlines = false;  // draw with the embedded font's glyphs
    std::optional<std::uint16_t> fontId;
    std::optional<QString> fontClass;
    std::optional<std::uint16_t> fontHeight;  // twips
    std::optional<Rgba> color;
    std::optional<std::uint16_t> maxLength;
    std::optional<EditTextLayout> layout;
    QString variableName;
    std::optional<QString> initialText;
};

}  // namespace swf
