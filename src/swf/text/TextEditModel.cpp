#include "swf/text/TextEditModel.h"

namespace swf::text {
namespace {

// A caret never sits between the two halves of a surrogate pair.
int stepBack(const QString& text, int index) {
    if (index <= 0) return 0;
    return index >= 2 && text[index - 1].isLowSurrogate() && text[index - 2].isHighSurrogate() ? index - 2 : index - 1;
}

int stepForward(const QString& text, int index) {
    if (index >= text.size()) return static_cast<int>(text.size());
    return index + 1 < text.size() && text[index].isHighSurrogate() && text[index + 1].isLowSurrogate() ? index + 2
                                                                                                        : index + 1;
}

}  // namespace

void TextEditModel::setText(FormattedText text) {
    text_ = std::move(text);
    ++revision_;
    anchor_ = clamp(anchor_);
    caret_ = clamp(caret_);
}

void TextEditModel::applyFormat(int from, int to, const TextFormat& changes) {
    text_.applyFormat(from, to, changes);
    ++revision_;
}

QString TextEditModel::selectedText() const {
    return text_.text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextEditModel::setSelection(int anchor, int caret) {
    anchor_ = clamp(anchor);
    caret_ = clamp(caret);
}

void TextEditModel::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditModel::moveCaret(int index, bool extend) {
    caret_ = clamp(index);
    if (!extend) anchor_ = caret_;
}

void TextEditModel::replaceRange(int from, int to, const QString& text, const TextFormat& format) {
    text_.replace(from, to, text, format);
    ++revision_;
    caret_ = anchor_ = clamp(from + static_cast<int>(text.size()));
}

bool TextEditModel::type(const QString& typed) {
    QString admitted;
    for (const char32_t c : typed.toUcs4())
        if (const auto kept = restrict_.admit(c)) admitted += QString::fromUcs4(&*kept, 1);
    if (maxChars_ > 0) {
        const int room = maxChars_ - (text_.size() - (selectionEnd() - selectionStart()));
        admitted.truncate(std::max(0, room));
        if (admitted.size() > 0 && admitted.back().isHighSurrogate()) admitted.chop(1);
    }
    if (admitted.isEmpty()) return false;  // nothing typed passes: the selection stays
    replaceRange(selectionStart(), selectionEnd(), admitted, newFormat_);
    return true;
}

bool TextEditModel::deleteBackward() {
    if (hasSelection()) {
        replaceRange(selectionStart(), selectionEnd(), {}, newFormat_);
        return true;
    }
    if (caret_ == 0) return false;
    replaceRange(stepBack(text_.text(), caret_), caret_, {}, newFormat_);
    return true;
}

bool TextEditModel::deleteForward() {
    if (hasSelection()) {
        replaceRange(selectionStart(), selectionEnd(), {}, newFormat_);
        return true;
    }
    if (caret_ >= text_.size()) return false;
    replaceRange(caret_, stepForward(text_.text(), caret_), {}, newFormat_);
    return true;
}

void TextEditModel::replaceSelection(const QString& text) {
    const TextFormat format = hasSelection() ? text_.formatAt(selectionStart()) : newFormat_;
    replaceRange(selectionStart(), selectionEnd(), text, format);
}

void TextEditModel::replaceText(int from, int to, const QString& text) {
    from = clamp(from);
    to = std::max(from, clamp(to));
    replaceRange(from, to, text, text_.formatAt(from));
}

}  // namespace swf::text
