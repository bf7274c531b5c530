// The characters a static text shows, read back from its glyphs through its fonts' codes: what
// a clip's text snapshot searches and selects.
#pragma once

#include "swf/movie/Movie.h"

#include <QString>

namespace swf::text {

// In record order; glyphs of missing fonts, past a font's end or without a code are left out.
QString staticTextCharacters(const StaticText& text, const Movie& movie);

}  // namespace swf::text
