// The faces a movie's texts use, made once and kept for the movie's life: its embedded fonts
// by id and by name, and device fonts by name and style.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/text/DeviceFonts.h"
#include "swf/text/FontFace.h"

#include <QHash>
#include <map>
#include <memory>

namespace swf::text {

class FontLibrary {
public:
    FontLibrary(std::shared_ptr<const Movie> movie, std::shared_ptr<const DeviceFonts> deviceFonts);

    // The movie's font `id` as a face: its outlines when it has them, else the device font it
    // names. Null when the movie has no font of that id.
    const FontFace* font(std::uint16_t id);
    // The embedded font of that name and style (a font of the name in another style when
    // there is none), or null.
    const FontFace* embedded(const QString& name, bool bold, bool italic);
    const FontFace* device(const QString& name, bool bold, bool italic);

    const Movie& movie() const { return *movie_; }

private:
    std::shared_ptr<const Movie> movie_;
    std::shared_ptr<const DeviceFonts> deviceFonts_;
    std::map<std::uint16_t, std::unique_ptr<FontFace>> byId_;
    std::map<std::tuple<QString, bool, bool>, const FontFace*> embeddedByName_;
    std::map<std::tuple<QString, bool, bool>, std::unique_ptr<FontFace>> device_;
};

}  // namespace swf::text
