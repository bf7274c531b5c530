// Tags that add to a font or text defined earlier: font info, names, align zones and the
// anti-aliasing settings of texts. Each reads its tag body and merges it into the movie.
#pragma once

#include "swf/io/ByteReader.h"
#include "swf/movie/Movie.h"

namespace swf {

// Each fails, changing nothing, when the body does not parse or names no font.
// `infoVersion` 1 or 2: DefineFontInfo or DefineFontInfo2.
Result<void> readFontInfo(Movie& movie, ByteReader& body, int infoVersion);
Result<void> readFontName(Movie& movie, ByteReader& body);
Result<void> readFontAlignZones(Movie& movie, ByteReader& body);
Result<void> readTextRenderSettings(Movie& movie, ByteReader& body);

}  // namespace swf
