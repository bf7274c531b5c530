// DefineBits (with JPEGTables), DefineBitsJPEG2/3/4 and DefineBitsLossless 1/2 tag bodies.
#pragma once

#include "swf/format/Bitmap.h"
#include "swf/io/ByteReader.h"
#include "swf/io/SharedSpan.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace swf {

// Pictures larger than this on either side, or in pixels, are not decoded.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 24;

// DefineBits: the JPEG data lacks its tables; they come from the movie's JPEGTables tag.
Result<Bitmap> parseDefineBits(ByteReader& reader, SharedBytes jpegTables);
// `version` 2, 3 or 4 (DefineBitsJPEG2 ... 4). The data is kept from `movie` until drawn.
Result<Bitmap> parseDefineBitsJpeg(ByteReader& reader, int version, const MovieBytes& movie = MovieBytes());
// `version` 1 or 2 (DefineBitsLossless, DefineBitsLossless2). The data is kept from `movie`.
Result<Bitmap> parseDefineBitsLossless(ByteReader& reader, int version, const MovieBytes& movie = MovieBytes());

// JPEG data as found in movies, made decodable: erroneous EOI+SOI pairs (a stray one before the
// image, and the one between tables and image) are removed so the decoder sees one stream.
std::vector<std::uint8_t> normalizeJpeg(std::span<const std::uint8_t> data);

// Decodes JPEG, PNG or GIF bytes with a size check before allocation; null on failure.
QImage decodeEncodedImage(std::span<const std::uint8_t> data);

}  // namespace swf
