#include "swf/text/StaticTextCharacters.h"

namespace swf::text {

QString staticTextCharacters(const StaticText& text, const Movie& movie) {
    QString characters;
    const Font* font = nullptr;
    for (const TextRecord& record : text.records) {
        if (record.fontId) {
            const Character* character = movie.character(*record.fontId);
            font = character ? std::get_if<Font>(character) : nullptr;
        }
        if (!font) continue;
        for (const GlyphEntry& glyph : record.glyphs) {
            if (glyph.index >= font->glyphs.size()) continue;
            if (const char16_t code = font->glyphs[glyph.index].code) characters.append(QChar(code));
        }
    }
    return characters;
}

}  // namespace swf::text
