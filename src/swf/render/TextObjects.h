// Static texts and text fields as the renderer draws them: the glyphs through the object's
// matrix and colour transform (text, background and border alike).
#pragma once

#include "swf/render/TextDrawing.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/StaticTextObject.h"

namespace swf::render {

void drawStaticText(QPainter& painter, const StaticTextObject& text, const QTransform& toDevice,
                    const ColorTransform& colors, GlyphCache& glyphs);
void drawEditText(QPainter& painter, const EditTextObject& field, const QTransform& toDevice,
                  const ColorTransform& colors, GlyphCache& glyphs);

}  // namespace swf::render
