// Fonts and fields for the text tests, built with the SWF writer: a font whose glyphs are
// boxes of known advance, Shift-JIS bytes for old movies.
#pragma once

#include "SwfWriter.h"

#include <QStringEncoder>
#include <vector>

namespace testing_swf {

namespace w = rv::swfwriter;

// A glyph drawn as a box from the baseline up to `height` em units, `width` wide.
inline w::Shape boxGlyph(int width, int height) {
    w::Shape outline;
    outline.fill1(1).rectangle({0, width, -height, 0});
    return outline;
}

// One box glyph per character of `codes`, each `advance` em units wide (a 1024-unit em, or
// 20480 for DefineFont3), with a layout: ascent 800, descent 224.
inline w::FontDefinition boxFont(const QString& codes, int advance = 512, int unitsPerEm = 1024) {
    w::FontDefinition font;
    font.name = "Boxes";
    const int scale = unitsPerEm / 1024;
    for (const QChar c : codes)
        font.glyphs.push_back({boxGlyph((advance - 64) * scale, 700 * scale),
                               c.unicode(),
                               static_cast<int16_t>(advance * scale),
                               {0, (advance - 64) * scale, -700 * scale, 0}});
    font.layout = w::FontLayout{static_cast<uint16_t>(800 * scale), static_cast<uint16_t>(224 * scale), 0, {}};
    return font;
}

inline w::MovieHeader swfVersion(int version) {
    w::MovieHeader header;
    header.version = static_cast<uint8_t>(version);
    return header;
}

inline QByteArray shiftJisBytes(const QString& text) {
    QStringEncoder encoder("windows-31j");
    return encoder.encode(text);
}

}  // namespace testing_swf
