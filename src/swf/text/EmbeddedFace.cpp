#include "swf/text/EmbeddedFace.h"

#include "swf/format/FontParser.h"

#include <algorithm>

namespace swf::text {
namespace {

// Fonts without a layout (DefineFont, or DefineFont2 without one) give no advances: the
// outline's right edge stands in, plus a little room.
double outlineAdvance(const Glyph& glyph, double unitsPerEm) {
    std::int32_t right = 0;
    for (const ShapeRecord& record : glyphOutline(glyph)) {
        if (const auto* edge = std::get_if<StraightEdge>(&record)) right = std::max(right, edge->x);
        if (const auto* curve = std::get_if<CurvedEdge>(&record)) right = std::max({right, curve->x, curve->controlX});
    }
    return right > 0 ? right + unitsPerEm / 16 : unitsPerEm / 4;
}

}  // namespace

EmbeddedFace::EmbeddedFace(const Font& font) : font_(font) {
    advances_.reserve(font.glyphs.size());
    for (std::uint32_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& glyph = font.glyphs[i];
        if (glyph.code != 0 && !indexOfCode_.contains(glyph.code)) indexOfCode_.insert(glyph.code, i);
        advances_.push_back(font.metrics ? glyph.advance : outlineAdvance(glyph, font.unitsPerEm()));
    }
    for (const KerningPair& pair : font.kerning)
        kerning_.insert(std::uint32_t{pair.left} << 16 | pair.right, pair.adjustment);
}

double EmbeddedFace::ascent() const { return font_.metrics ? font_.metrics->ascent : unitsPerEm() * 0.8; }

double EmbeddedFace::descent() const { return font_.metrics ? font_.metrics->descent : unitsPerEm() * 0.2; }

std::optional<GlyphId> EmbeddedFace::glyphFor(char32_t c) const {
    const auto it = indexOfCode_.constFind(c);
    if (it == indexOfCode_.constEnd()) return std::nullopt;
    return GlyphId{0, *it};
}

double EmbeddedFace::advance(GlyphId glyph) const {
    return glyph.index < advances_.size() ? advances_[glyph.index] : 0.0;
}

double EmbeddedFace::kerning(GlyphId left, GlyphId right) const {
    if (kerning_.isEmpty() || left.index >= font_.glyphs.size() || right.index >= font_.glyphs.size()) return 0;
    const std::uint32_t key = std::uint32_t{font_.glyphs[left.index].code} << 16 | font_.glyphs[right.index].code;
    return kerning_.value(key, 0);
}

}  // namespace swf::text
