// A face text is laid out and drawn with: a movie's embedded font, or fonts of the system.
// Metrics are in the face's em units; layout scales them by the text size.
#pragma once

#include "swf/format/Font.h"

#include <QRawFont>
#include <cstdint>
#include <optional>

namespace swf::text {

// A glyph of a face: which of its fonts draws it (device faces fall back to other fonts for
// characters their first font lacks; embedded faces have one) and its index there.
struct GlyphId {
    std::uint16_t font = 0;
    std::uint32_t index = 0;
    bool operator==(const GlyphId&) const = default;
};

class FontFace {
public:
    virtual ~FontFace() = default;

    virtual double unitsPerEm() const = 0;
    virtual double ascent() const = 0;
    virtual double descent() const = 0;
    // The glyph that shows `c`; none when the face cannot show it (it is then left out).
    virtual std::optional<GlyphId> glyphFor(char32_t c) const = 0;
    virtual double advance(GlyphId glyph) const = 0;
    virtual double kerning(GlyphId left, GlyphId right) const = 0;

    // What draws the glyphs: the embedded font's outlines, or a font of the system.
    virtual const Font* embeddedFont() const { return nullptr; }
    virtual const QRawFont* deviceFont(std::uint16_t font) const {
        (void)font;
        return nullptr;
    }
};

}  // namespace swf::text
