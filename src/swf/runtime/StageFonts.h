// The fonts of the movies on a stage and the device fonts their text falls back on, with the
// static texts laid out in them. Text fields, static texts and the renderer share them, so a
// face is opened and a static text laid out once for the life of the stage.
#pragma once

#include "swf/text/DeviceFonts.h"
#include "swf/text/FontLibrary.h"
#include "swf/text/StaticTextLayout.h"

#include <map>
#include <memory>

namespace swf {

class StageFonts {
public:
    // The fonts of the system serve as device fonts.
    StageFonts();

    // Chooses the device fonts; only before any text was laid out (faces already handed out
    // belong to the fonts they came from).
    void setDeviceFonts(std::shared_ptr<const text::DeviceFonts> fonts);

    // The faces of `movie`'s text.
    text::FontLibrary& of(const std::shared_ptr<const Movie>& movie);
    // The glyph runs of a static text of `movie`.
    const std::vector<text::GlyphRun>& staticText(const std::shared_ptr<const Movie>& movie, const StaticText& text);

private:
    std::shared_ptr<const text::DeviceFonts> deviceFonts_;
    std::map<const Movie*, std::unique_ptr<text::FontLibrary>> libraries_;
    text::StaticTextCache staticTexts_;
};

}  // namespace swf
