// A text field (DefineEditText, or one a script created): its text and formats in an editing
// model, its box and look, and its layout, made again only when something it depends on changed.
#pragma once

#include "swf/runtime/DisplayObject.h"
#include "swf/text/CachedLayout.h"
#include "swf/text/TextEditModel.h"

namespace swf {

class EditTextObject : public DisplayObject {
public:
    // A field as `definition` says (a field a script creates has none: an empty box).
    EditTextObject(Stage& stage, std::shared_ptr<const Movie> movie, const EditText* definition);

    void accept(DisplayVisitor& visitor) override { visitor.visit(*this); }
    void accept(ConstDisplayVisitor& visitor) const override { visitor.visit(*this); }

    const Movie& movie() const { return *movie_; }
    const std::shared_ptr<const Movie>& moviePointer() const { return movie_; }

    // The text and its formats, the caret and the selection: every edit goes through the model.
    text::TextEditModel& model() { return model_; }
    const text::TextEditModel& model() const { return model_; }
    const QString& text() const { return model_.plainText(); }

    // The whole text replaced, as scripts and bound variables do: plain text in the format new
    // text takes, or HTML, which only an HTML field reads as HTML.
    void setText(const QString& text);
    void setHtmlText(const QString& html);
    // The text as HTML, written as the player writes it; an HTML field's only.
    QString htmlText() const;

    // Wrapping, lines, password and embedded fonts; the width is the box's.
    text::LayoutOptions options;
    text::AutoSize autoSize = text::AutoSize::None;

    // The box as set (by the definition or a script), in the field's own twips.
    const Rect& requestedBounds() const { return bounds_; }
    void setBounds(const Rect& bounds) { bounds_ = bounds; }
    // The box as shown: sized to the text when auto-size is on.
    Rect bounds() const;
    const text::TextLayout& layout() const;

    // Scrolling: the top line shown (from 1) and how far the text is moved left (twips), both
    // kept within what the text allows.
    int scroll() const;
    void setScroll(int line) { scroll_ = line; }
    int maxScroll() const;
    int bottomScroll() const;
    double hscroll() const;
    void setHScroll(double twips) { hscroll_ = twips; }
    double maxHScroll() const;

    bool border = false;
    bool background = false;
    Rgba borderColor{0, 0, 0, 255};
    Rgba backgroundColor{255, 255, 255, 255};
    bool selectable = true;
    bool editable = false;  // an input field
    bool html = false;
    bool condenseWhite = false;
    bool mouseWheelEnabled = true;
    std::optional<std::int32_t> tabIndex;  // where tabbing visits the field; none: in place order
    // The variable the field shows: a name or path from the timeline the field is on.
    QString variable;
    // Set by whoever moves the focus and blinks the caret: a focused field shows its selection,
    // and its caret while the blink has it on.
    bool focused = false;
    bool caretShown = false;
    // Whether scripts see the selection (Selection.getBeginIndex...): a field the focus just
    // reached has its whole text selected but reports none until the selection is set.
    bool selectionSet = false;

private:
    text::CachedLayout::Sized sized() const;

    std::shared_ptr<const Movie> movie_;
    text::TextEditModel model_;
    Rect bounds_;
    int scroll_ = 1;
    double hscroll_ = 0;
    mutable text::CachedLayout layout_;
};

}  // namespace swf
