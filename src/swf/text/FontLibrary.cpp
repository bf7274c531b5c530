#include "swf/text/FontLibrary.h"

#include "swf/text/EmbeddedFace.h"

namespace swf::text {

FontLibrary::FontLibrary(std::shared_ptr<const Movie> movie, std::shared_ptr<const DeviceFonts> deviceFonts)
    : movie_(std::move(movie)), deviceFonts_(std::move(deviceFonts)) {}

const FontFace* FontLibrary::font(std::uint16_t id) {
    if (const auto it = byId_.find(id); it != byId_.end()) return it->second.get();
    const Character* character = movie_->character(id);
    const Font* font = character ? std::get_if<Font>(character) : nullptr;
    if (!font) return nullptr;
    if (!font->hasOutlines()) return device(font->name, font->bold, font->italic);
    return byId_.emplace(id, std::make_unique<EmbeddedFace>(*font)).first->second.get();
}

const FontFace* FontLibrary::embedded(const QString& name, bool bold, bool italic) {
    const auto key = std::make_tuple(name.toLower(), bold, italic);
    if (const auto it = embeddedByName_.find(key); it != embeddedByName_.end()) return it->second;
    // Fonts are few; the best match is an exact style, then any style of the name.
    std::optional<std::uint16_t> best;
    bool exact = false;
    for (const auto& [id, character] : movie_->dictionary) {
        const Font* font = std::get_if<Font>(&character);
        if (!font || !font->hasOutlines() || font->name.compare(name, Qt::CaseInsensitive) != 0) continue;
        const bool sameStyle = font->bold == bold && font->italic == italic;
        if (!best || (sameStyle && !exact) || (sameStyle == exact && id < *best)) {
            best = id;
            exact = sameStyle;
        }
    }
    const FontFace* face = best ? font(*best) : nullptr;
    embeddedByName_.emplace(key, face);
    return face;
}

const FontFace* FontLibrary::device(const QString& name, bool bold, bool italic) {
    auto key = std::make_tuple(name, bold, italic);
    auto& face = device_[std::move(key)];
    if (!face) face = deviceFonts_->open(name, bold, italic);
    return face.get();
}

}  // namespace swf::text
