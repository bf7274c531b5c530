/*
 * Builds a text field either from its definition or as an empty single-line box, and answers text,
 * HTML, size and scroll queries through the editing model and a cached layout. Every size and
 * scroll value comes from sized(), which asks the cached layout for the laid-out text and the
 * shown box, given the model, options, requested bounds, auto-size and the stage's fonts for this
 * movie. Scroll positions are stored as set and clamped each time they are read.
 */
#include "swf/runtime/EditTextObject.h"

#include "swf/runtime/Stage.h"
#include "swf/text/FieldDefinition.h"
#include "swf/text/HtmlWriter.h"

#include <algorithm>

namespace swf {

EditTextObject::EditTextObject(Stage& stage, std::shared_ptr<const Movie> movie, const EditText* definition)
    : DisplayObject(stage, DisplayKind::EditText), movie_(std::move(movie)) {
    // With no definition, the field holds empty text in the model's new-text format, and every
    // other member keeps its default.
    if (!definition) {
        options.multiline = false;
        model_.setText(text::FormattedText(QString(), model_.newTextFormat()));
        return;
    }
    const EditText& field = *definition;
    options = text::layoutOptions(field);
    autoSize = field.autoSize ? text::AutoSize::Left : text::AutoSize::None;
    bounds_ = field.bounds;
    // The flag draws the player's plain box: white behind a black line.
    border = background = field.border;
    selectable = !field.noSelect;
    editable = !field.readOnly;
    html = field.html;
    variable = field.variableName;
    model_.setNewTextFormat(text::initialFormat(field, *movie_));
    model_.setText(text::initialText(field, *movie_));
    if (field.maxLength) model_.setMaxChars(*field.maxLength);
}

void EditTextObject::setText(const QString& text) { model_.setText(text::FormattedText(text, model_.newTextFormat())); }

void EditTextObject::setHtmlText(const QString& html) {
    // A field that is not in HTML mode takes the markup as plain text, tags included.
    if (!this->html) return setText(html);
    const int version = movie_->header.version;
    // Before SWF 8 HTML text starts its paragraphs left-aligned, and text added later follows.
    if (version < 8) {
        // Only the new-text format is changed, so text that is already in the model keeps its
        // alignment until the parse below replaces it.
        text::TextFormat left = model_.newTextFormat();
        left.align = TextAlign::Left;
        model_.setNewTextFormat(left);
    }
    const text::HtmlOptions reading = text::htmlOptions(options.multiline, condenseWhite, version);
    model_.setText(text::parseHtml(html, model_.newTextFormat(), reading));
}

QString EditTextObject::htmlText() const {
    if (!html) return text();
    // SWF 6 movies see an empty field's HTML as empty too.
    if (text().isEmpty() && movie_->header.version <= 6) return QString();
    return text::writeHtml(model_.text());
}

text::CachedLayout::Sized EditTextObject::sized() const {
    return layout_.get(model_, options, bounds_, autoSize, stage().fonts().of(movie_));
}

Rect EditTextObject::bounds() const { return sized().bounds; }

const text::TextLayout& EditTextObject::layout() const { return sized().layout; }

int EditTextObject::maxScroll() const {
    const auto [layout, box] = sized();
    return layout.maxScroll(box.height());
}

// The stored line is clamped on read: with scroll_ at 7 and maxScroll() at 4 this returns 4, and
// with scroll_ at 0 it returns 1.
int EditTextObject::scroll() const { return std::clamp(scroll_, 1, maxScroll()); }

int EditTextObject::bottomScroll() const {
    const auto [layout, box] = sized();
    return layout.bottomScroll(scroll(), box.height());
}

double EditTextObject::maxHScroll() const {
    const auto [layout, box] = sized();
    return layout.maxHScroll(box.width());
}

// As with scroll(), a stored offset of -50 reads as 0, and one past maxHScroll() reads as that
// maximum.
double EditTextObject::hscroll() const { return std::clamp(hscroll_, 0.0, maxHScroll()); }

}  // namespace swf
