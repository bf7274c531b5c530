/*
 * Asks the stage's shared fonts for its movie's text runs.
 */
#include "swf/runtime/StaticTextObject.h"

#include "swf/runtime/Stage.h"

namespace swf {

const std::vector<text::GlyphRun>& StaticTextObject::runs() const { return stage().fonts().staticText(movie_, text()); }

}  // namespace swf
