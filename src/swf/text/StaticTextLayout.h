// The glyph runs of a static text (DefineText): each record's font, size, colour and pen
// position, in the text's own space (before its matrix).
#pragma once

#include "swf/format/Text.h"
#include "swf/text/TextLayout.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace swf::text {

class FontLibrary;

// Glyphs of fonts the movie lacks, or indices past a font's glyphs, are left out.
std::vector<GlyphRun> layoutStaticText(const StaticText& text, FontLibrary& fonts);

// Laid-out static texts, each once for the life of the cache.
class StaticTextCache {
public:
    // The text is owned by the movie, which outlives the cache.
    const std::vector<GlyphRun>& runs(const StaticText& text, FontLibrary& fonts);

private:
    std::unordered_map<const StaticText*, std::vector<GlyphRun>> runs_;
};

}  // namespace swf::text
