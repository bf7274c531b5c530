#include "swf/movie/ImageMovie.h"

#include "swf/format/BitmapParser.h"

namespace swf {

std::shared_ptr<const Movie> imageMovie(std::span<const std::uint8_t> bytes, int version, double frameRate) {
    QImage image = decodeEncodedImage(bytes);
    if (image.isNull()) return nullptr;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    constexpr std::uint16_t pictureId = 1;
    auto movie = std::make_shared<Movie>();
    movie->header.version = version;
    movie->header.fileLength = static_cast<std::uint32_t>(bytes.size());
    movie->header.stage = Rect{0, image.width() * 20, 0, image.height() * 20};
    movie->header.frameRate = frameRate;
    movie->header.frameCount = 1;
    movie->dictionary.emplace(pictureId, Bitmap::fromImage(pictureId, std::move(image)));
    PlaceObject place;
    place.depth = 1;
    place.characterId = pictureId;
    place.matrix = Matrix{};
    movie->timeline.frames.push_back(Frame{{place}, std::nullopt});
    return movie;
}

}  // namespace swf
