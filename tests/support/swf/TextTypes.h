// What the font and text tags of a movie built in code say: fonts with glyph outlines,
// codes and layout, static text runs and text fields. Strings that old movies store in a
// code page are given as the bytes to write.
#pragma once

#include "Shape.h"
#include "SwfTypes.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace rv::swfwriter {

struct FontGlyph {
    Shape outline;  // em units (1024, or 20480 for DefineFont3), ink on fill 1
    uint16_t code = 0;
    int16_t advance = 0;
    Rect bounds;  // written with the layout
};

struct KerningRecord {
    uint16_t left = 0, right = 0;
    int16_t adjustment = 0;
};

struct FontLayout {
    uint16_t ascent = 0, descent = 0;
    int16_t leading = 0;
    std::vector<KerningRecord> kerning;
};

struct FontDefinition {
    QByteArray name;  // as stored: UTF-8 from version 6 on, else a code page
    bool bold = false, italic = false, smallText = false, shiftJis = false, ansi = false;
    bool wideCodes = true;
    bool wideOffsets = false;
    uint8_t language = 0;
    std::vector<FontGlyph> glyphs;
    std::optional<FontLayout> layout;
};

struct AlignZone {
    float position = 0, range = 0;
};

struct GlyphAlignZones {
    std::vector<AlignZone> zones;
    bool alignX = false, alignY = false;
};

struct TextGlyph {
    uint32_t index = 0;
    int32_t advance = 0;
};

// A run of glyphs; the style fields that are set start the run with a style change.
struct TextRun {
    std::optional<uint16_t> font;
    uint16_t height = 240;  // written with the font
    std::optional<Rgba> color;
    std::optional<int16_t> x, y;
    std::vector<TextGlyph> glyphs;
};

struct EditTextLayoutFields {
    uint8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify
    uint16_t leftMargin = 0, rightMargin = 0, indent = 0;
    int16_t leading = 0;
};

struct EditTextDefinition {
    Rect bounds{0, 2000, 0, 400};
    bool wordWrap = false, multiline = false, password = false, readOnly = false;
    bool autoSize = false, noSelect = false, border = false, wasStatic = false, html = false, useOutlines = false;
    std::optional<uint16_t> font;
    std::optional<QString> fontClass;
    uint16_t height = 240;  // written with the font or font class
    std::optional<Rgba> color;
    std::optional<uint16_t> maxLength;
    std::optional<EditTextLayoutFields> layout;
    QByteArray variableName;                // as stored
    std::optional<QByteArray> initialText;  // as stored
};

}  // namespace rv::swfwriter
