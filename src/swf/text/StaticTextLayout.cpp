#include "swf/text/StaticTextLayout.h"

#include "swf/text/FontLibrary.h"

namespace swf::text {
namespace {

// A static text's glyph entry names a glyph of the font. Fonts with outlines draw that glyph;
// device fonts only say which character it is.
std::optional<GlyphId> glyphOf(const FontFace& face, const Font& font, std::uint32_t index) {
    if (index >= font.glyphs.size()) return std::nullopt;
    if (face.embeddedFont()) return GlyphId{0, index};
    const char16_t code = font.glyphs[index].code;
    return code ? face.glyphFor(code) : std::nullopt;
}

}  // namespace

std::vector<GlyphRun> layoutStaticText(const StaticText& text, FontLibrary& fonts) {
    std::vector<GlyphRun> runs;
    const FontFace* face = nullptr;
    const Font* font = nullptr;
    double size = 0;
    Rgba color;
    double x = 0, y = 0;
    for (const TextRecord& record : text.records) {
        if (record.fontId) {
            face = fonts.font(*record.fontId);
            const Character* character = fonts.movie().character(*record.fontId);
            font = character ? std::get_if<Font>(character) : nullptr;
        }
        if (record.height) size = *record.height;
        if (record.color) color = *record.color;
        if (record.x) x = *record.x;
        if (record.y) y = *record.y;
        GlyphRun run{face, size, color, false, y, {}};
        for (const GlyphEntry& entry : record.glyphs) {
            const auto glyph = face && font ? glyphOf(*face, *font, entry.index) : std::nullopt;
            if (glyph) run.glyphs.push_back({*glyph, x, static_cast<double>(entry.advance), -1});
            x += entry.advance;
        }
        if (!run.glyphs.empty()) runs.push_back(std::move(run));
    }
    return runs;
}

const std::vector<GlyphRun>& StaticTextCache::runs(const StaticText& text, FontLibrary& fonts) {
    auto it = runs_.find(&text);
    if (it == runs_.end()) it = runs_.emplace(&text, layoutStaticText(text, fonts)).first;
    return it->second;
}

}  // namespace swf::text
