// A face made of fonts of the system: the first that has a character draws it.
#pragma once

#include "swf/text/FontFace.h"

#include <QHash>
#include <vector>

namespace swf::text {

class DeviceFace final : public FontFace {
public:
    // `searchSystem`: characters none of `fonts` has are looked for in every installed family.
    DeviceFace(std::vector<QRawFont> fonts, bool searchSystem);

    double unitsPerEm() const override;
    double ascent() const override;
    double descent() const override;
    std::optional<GlyphId> glyphFor(char32_t c) const override;
    double advance(GlyphId glyph) const override;
    double kerning(GlyphId left, GlyphId right) const override;
    const QRawFont* deviceFont(std::uint16_t font) const override;

private:
    std::optional<GlyphId> find(char32_t c) const;
    std::optional<GlyphId> glyphIn(std::size_t font, char32_t c) const;

    // Grows as characters send the search to more families; caches keep layout cheap.
    mutable std::vector<QRawFont> fonts_;
    bool searchSystem_;
    mutable bool searchedSystem_ = false;
    mutable QHash<char32_t, std::optional<GlyphId>> glyphs_;
    mutable QHash<std::uint64_t, double> advances_;
};

}  // namespace swf::text
