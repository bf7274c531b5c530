// The movie's bitmaps as drawn: decoded on first use and, under a colour transform, recoloured
// once per transform rather than once per frame.
#pragma once

#include "swf/format/Color.h"
#include "swf/movie/Movie.h"

#include <QImage>
#include <map>
#include <memory>
#include <tuple>

namespace swf::render {

class BitmapCache {
public:
    explicit BitmapCache(std::shared_ptr<const Movie> movie) : movie_(std::move(movie)) {}

    // A null image when the id names no bitmap or the bitmap cannot be decoded.
    QImage image(std::uint16_t id, const ColorTransform& transform);
    // A bitmap of any movie (a loaded one's too), which its id in this one would not find.
    QImage image(const Bitmap& bitmap, const ColorTransform& transform);

private:
    // Fading a bitmap passes through many transforms; past this many the copies start over.
    static constexpr std::size_t MaxRecoloured = 64;
    using Key = std::tuple<const Bitmap*, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t, std::int16_t, std::int16_t>;

    std::shared_ptr<const Movie> movie_;
    std::map<Key, QImage> recoloured_;
};

}  // namespace swf::render
