// Fonts as parsed: DefineFont 1-3 with what DefineFontInfo, DefineFontName and
// DefineFontAlignZones add to them. Glyph codes are Unicode once read.
#pragma once

#include "swf/format/Geometry.h"
#include "swf/format/Shape.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

// One hinting zone of a glyph (DefineFontAlignZones): where an edge sits and how far it spans,
// in em units (FLOAT16 in the file).
struct AlignZone {
    float position = 0;
    float range = 0;
    bool operator==(const AlignZone&) const = default;
};

struct GlyphAlignZones {
    std::vector<AlignZone> zones;  // usually two: horizontal then vertical
    bool alignX = false;
    bool alignY = false;
    bool operator==(const GlyphAlignZones&) const = default;
};

// Outlines are in em units, y down, baseline at 0; fill index 1 is the ink. A glyph made in
// memory holds its outline's records; one read from a file holds them encoded (records only,
// no styles) and they are decoded when the glyph is first drawn: see glyphOutline().
struct Glyph {
    ShapeRecords outline;
    SharedSpan encodedOutline;
    char16_t code = 0;           // Unicode; 0 when the font gave none
    std::int16_t advance = 0;    // em units; 0 without a layout
    std::optional<Rect> bounds;  // DefineFont2/3 with layout
    // Whether the outline holds any record, read from its first one.
    bool hasOutline() const {
        const auto bytes = encodedOutline.bytes();
        // After the byte of style index widths, a first record with flags is not the end record.
        return !outline.empty() || (bytes.size() >= 2 && (bytes[1] & 0xFC) != 0);
    }
};

struct KerningPair {
    char16_t left = 0;
    char16_t right = 0;
    std::int16_t adjustment = 0;  // em units
    bool operator==(const KerningPair&) const = default;
};

// Ascent, descent and leading in em units.
struct FontMetrics {
    std::uint16_t ascent = 0;
    std::uint16_t descent = 0;
    std::int16_t leading = 0;
    bool operator==(const FontMetrics&) const = default;
};

struct Font {
    std::uint16_t id = 0;
    int version = 1;  // DefineFont 1, 2 or 3
    QString name;     // empty until DefineFontInfo for DefineFont 1
    bool bold = false;
    bool italic = false;
    bool smallText = false;
    bool shiftJis = false;
    bool ansi = false;
    std::uint8_t language = 0;
    std::vector<Glyph> glyphs;
    std::optional<FontMetrics> metrics;  // DefineFont2/3 with layout
    std::vector<KerningPair> kerning;
    // DefineFontAlignZones: 0 thin, 1 medium, 2 thick, and one entry per glyph.
    std::uint8_t alignZoneHint = 0;
    std::vector<GlyphAlignZones> alignZones;
    QString displayName;  // DefineFontName
    QString copyright;

    // Glyph outlines are drawn on a square of this many units per em.
    double unitsPerEm() const { return version >= 3 ? 20480.0 : 1024.0; }
    // A font whose glyphs have no outlines names a font of the system (a device font).
    bool hasOutlines() const {
        for (const Glyph& glyph : glyphs)
            if (glyph.hasOutline()) return true;
        return false;
    }
};

// What DefineFontInfo and DefineFontInfo2 say about an earlier font.
struct FontInfo {
    std::uint16_t fontId = 0;
    QString name;
    bool bold = false;
    bool italic = false;
    bool smallText = false;
    bool shiftJis = false;
    bool ansi = false;
    std::uint8_t language = 0;  // DefineFontInfo2
    std::vector<char16_t> codes;
};

struct FontName {
    std::uint16_t fontId = 0;
    QString name;
    QString copyright;
};

struct FontAlignZones {
    std::uint16_t fontId = 0;
    std::uint8_t hint = 0;
    std::vector<GlyphAlignZones> glyphs;
};

// CSMTextSettings: how the advanced anti-aliasing renders one text.
struct TextRenderSettings {
    std::uint16_t textId = 0;
    std::uint8_t renderer = 0;  // 0 normal, 1 advanced anti-aliasing
    std::uint8_t gridFit = 0;   // 0 none, 1 pixel, 2 sub-pixel
    float thickness = 0;
    float sharpness = 0;
    bool operator==(const TextRenderSettings&) const = default;
};

}  // namespace swf
