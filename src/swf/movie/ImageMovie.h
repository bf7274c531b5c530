// A JPEG, PNG or GIF file loaded where a movie was asked for: a one-frame movie that shows the
// picture at its top left corner, one pixel per pixel.
#pragma once

#include "swf/movie/Movie.h"

#include <cstdint>
#include <memory>
#include <span>

namespace swf {

// Null when the bytes are no picture (or one too large to decode). `version` and `frameRate`
// are those of the movie that loads it.
std::shared_ptr<const Movie> imageMovie(std::span<const std::uint8_t> bytes, int version, double frameRate);

}  // namespace swf
