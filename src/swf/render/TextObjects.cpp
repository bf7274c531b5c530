#include "swf/render/TextObjects.h"

namespace swf::render {

void drawStaticText(QPainter& painter, const StaticTextObject& text, const QTransform& toDevice,
                    const ColorTransform& colors, GlyphCache& glyphs) {
    drawGlyphRuns(painter, text.runs(), text.text().matrix.toTransform() * toDevice, colors, glyphs);
}

void drawEditText(QPainter& painter, const EditTextObject& field, const QTransform& toDevice,
                  const ColorTransform& colors, GlyphCache& glyphs) {
    TextFieldView view;
    view.layout = &field.layout();
    view.bounds = field.bounds();
    view.border = field.border;
    view.background = field.background;
    view.borderColor = field.borderColor;
    view.backgroundColor = field.backgroundColor;
    view.scroll = field.scroll();
    view.hscroll = field.hscroll();
    if (field.focused) {
        view.selectionStart = field.model().selectionStart();
        view.selectionEnd = field.model().selectionEnd();
        if (field.caretShown && !field.model().hasSelection()) view.caret = field.model().caret();
    }
    drawTextField(painter, view, toDevice, colors, glyphs);
}

}  // namespace swf::render
