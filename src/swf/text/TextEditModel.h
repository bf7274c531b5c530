// The editing state of a text field: its formatted text, the caret and the selection, and
// the limits typing obeys (maxChars, restrict). Typing and script edits both go through it;
// the field lays the text out again when `revision` changes.
#pragma once

#include "swf/text/FormattedText.h"
#include "swf/text/Restrict.h"

#include <cstdint>

namespace swf::text {

class TextEditModel {
public:
    TextEditModel() = default;
    explicit TextEditModel(FormattedText text) : text_(std::move(text)) {}

    const FormattedText& text() const { return text_; }
    const QString& plainText() const { return text_.text(); }
    // Counts every change of the text or its formats.
    std::uint64_t revision() const { return revision_; }

    // Replaces everything; the caret and the selection stay where they were, within the new text,
    // as after a script sets the text.
    void setText(FormattedText text);
    // The format new text takes (setNewTextFormat); typing uses it.
    const TextFormat& newTextFormat() const { return newFormat_; }
    void setNewTextFormat(const TextFormat& format) { newFormat_ = format; }
    void applyFormat(int from, int to, const TextFormat& changes);

    // The selection runs from the anchor to the caret; both are character indices.
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionStart() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    QString selectedText() const;
    void setSelection(int anchor, int caret);
    void selectAll();
    // Moves the caret to `index`; `extend` keeps the anchor (shift held).
    void moveCaret(int index, bool extend);

    // 0 means no limit. Limits apply to typing, not to what scripts set.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars) { maxChars_ = std::max(0, maxChars); }
    const Restrict& restrict() const { return restrict_; }
    void setRestrict(Restrict restrict) { restrict_ = std::move(restrict); }

    // Typing: characters `restrict` keeps out are dropped, and what would pass maxChars is cut.
    // Replaces the selection; returns whether anything changed.
    bool type(const QString& typed);
    // Backspace and Delete: the selection, else the character before or after the caret.
    bool deleteBackward();
    bool deleteForward();
    // A script's replaceSel: the selection becomes `text` whatever the limits.
    void replaceSelection(const QString& text);
    // replaceText(from, to, text), keeping the format of the first replaced character.
    void replaceText(int from, int to, const QString& text);

    // What a password field shows: one asterisk per character.
    static QString masked(const QString& text) { return QString(text.size(), u'*'); }

private:
    void replaceRange(int from, int to, const QString& text, const TextFormat& format);
    int clamp(int index) const { return std::clamp(index, 0, text_.size()); }

    FormattedText text_;
    TextFormat newFormat_ = TextFormat::defaults();
    std::uint64_t revision_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    int maxChars_ = 0;
    Restrict restrict_;
};

}  // namespace swf::text
