// The file container: FWS, CWS (zlib) and ZWS (LZMA) headers and the uncompressed movie body.
#pragma once

#include "swf/movie/Movie.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace swf {

struct Container {
    Header header;                   // frame rate, count and stage are filled by readMovieHeader
    std::vector<std::uint8_t> body;  // everything after the first 8 bytes, uncompressed
    std::optional<Error> problem;    // the body is shorter than declared, or its data is corrupt
};

// Fails when the signature is unknown or the file is too short to say anything.
std::expected<Container, Error> openContainer(std::span<const std::uint8_t> file);

}  // namespace swf
