// DefineFont 1-3, DefineFontInfo 1-2, DefineFontName, DefineFontAlignZones and CSMTextSettings.
#pragma once

#include "swf/format/Font.h"
#include "swf/format/ShapeParser.h"
#include "swf/io/ByteReader.h"

namespace swf {

// Glyph outlines, codes, layout and kerning that lie about their counts or point outside the
// tag keep what can be read: a glyph whose outline cannot be read is empty, missing codes are
// 0, a layout cut short ends where the data does. Outlines are kept from `movie`.
Result<Font> parseDefineFont(ByteReader& reader, const MovieBytes& movie = MovieBytes());
// `fontVersion` 2 or 3 chooses DefineFont2 or DefineFont3.
Result<Font> parseDefineFont2(ByteReader& reader, int fontVersion, int swfVersion,
                              const MovieBytes& movie = MovieBytes());
// A glyph's outline records, decoded if they are encoded; records past a fault are left out.
ShapeRecords glyphOutline(const Glyph& glyph);
// `infoVersion` 1 or 2 chooses DefineFontInfo or DefineFontInfo2.
Result<FontInfo> parseDefineFontInfo(ByteReader& reader, int infoVersion, int swfVersion);
Result<FontName> parseDefineFontName(ByteReader& reader, int swfVersion);
Result<FontAlignZones> parseDefineFontAlignZones(ByteReader& reader);
Result<TextRenderSettings> parseCsmTextSettings(ByteReader& reader);

// A glyph code as stored: Unicode (UCS-2) from version 6 on; before that a byte of the
// author's code page, or a Shift-JIS pair in the high and low bytes.
char16_t glyphCodeToUnicode(std::uint16_t code, bool shiftJis, int swfVersion);

// Names, flags and codes of a DefineFontInfo taken into its font.
void applyFontInfo(Font& font, const FontInfo& info);

}  // namespace swf
