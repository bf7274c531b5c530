// Static text (DefineText, DefineText2) placed on a timeline.
#pragma once

#include "swf/runtime/DisplayObject.h"
#include "swf/text/TextLayout.h"

#include <vector>

namespace swf {

class StaticTextObject : public SimpleDisplayObject<StaticTextObject, DisplayKind::StaticText> {
public:
    StaticTextObject(Stage& stage, std::shared_ptr<const Movie> movie)
        : SimpleDisplayObject(stage), movie_(std::move(movie)) {}

    const StaticText& text() const { return std::get<StaticText>(*character); }
    const Movie& movie() const { return *movie_; }
    // Its glyphs in the text's own space (its matrix maps them to the object's), laid out once
    // for every placement of the text.
    const std::vector<text::GlyphRun>& runs() const;

private:
    std::shared_ptr<const Movie> movie_;
};

}  // namespace swf
