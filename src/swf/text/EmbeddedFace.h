// A movie's font with glyph outlines, as a face for layout.
#pragma once

#include "swf/text/FontFace.h"

#include <QHash>

namespace swf::text {

class EmbeddedFace final : public FontFace {
public:
    // The font is owned by the movie, which outlives the face.
    explicit EmbeddedFace(const Font& font);

    double unitsPerEm() const override { return font_.unitsPerEm(); }
    double ascent() const override;
    double descent() const override;
    std::optional<GlyphId> glyphFor(char32_t c) const override;
    double advance(GlyphId glyph) const override;
    double kerning(GlyphId left, GlyphId right) const override;
    const Font* embeddedFont() const override { return &font_; }

private:
    const Font& font_;
    QHash<char32_t, std::uint32_t> indexOfCode_;
    QHash<std::uint32_t, std::int16_t> kerning_;  // left code << 16 | right code
    std::vector<double> advances_;
};

}  // namespace swf::text
