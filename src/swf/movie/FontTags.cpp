#include "swf/movie/FontTags.h"

#include "swf/format/FontParser.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

Result<Font*> fontOf(Movie& movie, std::uint16_t id, const ByteReader& body) {
    const auto it = movie.dictionary.find(id);
    Font* font = it == movie.dictionary.end() ? nullptr : std::get_if<Font>(&it->second);
    if (!font) return std::unexpected(body.error(QStringLiteral("no font %1 to add to").arg(id)));
    return font;
}

}  // namespace

Result<void> readFontInfo(Movie& movie, ByteReader& body, int infoVersion) {
    SWF_TRY(info, parseDefineFontInfo(body, infoVersion, movie.header.version));
    SWF_TRY(font, fontOf(movie, info.fontId, body));
    applyFontInfo(*font, info);
    return {};
}

Result<void> readFontName(Movie& movie, ByteReader& body) {
    SWF_TRY(name, parseDefineFontName(body, movie.header.version));
    SWF_TRY(font, fontOf(movie, name.fontId, body));
    font->displayName = std::move(name.name);
    font->copyright = std::move(name.copyright);
    return {};
}

Result<void> readFontAlignZones(Movie& movie, ByteReader& body) {
    SWF_TRY(zones, parseDefineFontAlignZones(body));
    SWF_TRY(font, fontOf(movie, zones.fontId, body));
    font->alignZoneHint = zones.hint;
    font->alignZones = std::move(zones.glyphs);
    return {};
}

Result<void> readTextRenderSettings(Movie& movie, ByteReader& body) {
    SWF_TRY(settings, parseCsmTextSettings(body));
    movie.textRenderSettings.insert_or_assign(settings.textId, settings);
    return {};
}

}  // namespace swf
