// A field's text with the format of each of its characters, kept as runs of equal format.
// Paragraphs end at '\r' or '\n'; the text never holds any other line separator.
#pragma once

#include "swf/text/TextFormat.h"

#include <QString>
#include <vector>

namespace swf::text {

struct FormatRun {
    int end = 0;  // one past the run's last character; runs follow each other from 0
    TextFormat format;
    bool operator==(const FormatRun&) const = default;
};

class FormattedText {
public:
    FormattedText() = default;
    FormattedText(QString text, const TextFormat& format);

    const QString& text() const { return text_; }
    int size() const { return static_cast<int>(text_.size()); }
    bool isEmpty() const { return text_.isEmpty(); }
    // Never empty: an empty text keeps one run whose format new text takes.
    const std::vector<FormatRun>& runs() const { return runs_; }

    // The format of the character at `index` (of the last character past the end).
    const TextFormat& formatAt(int index) const;
    // Properties shared by every character of [from, to).
    TextFormat formatOf(int from, int to) const;

    // Replaces [from, to) with `text` in `format`. Indices are clamped to the text.
    void replace(int from, int to, const QString& text, const TextFormat& format);
    void append(const QString& text, const TextFormat& format) { replace(size(), size(), text, format); }
    // Changes the properties `changes` sets on [from, to).
    void applyFormat(int from, int to, const TextFormat& changes);

    // [start, end) of the paragraph holding `index`, its separator excluded.
    std::pair<int, int> paragraphAt(int index) const;

    bool operator==(const FormattedText&) const = default;

private:
    std::size_t runIndexAt(int index) const;
    void splitAt(int index);
    void mergeEqualNeighbours();

    QString text_;
    std::vector<FormatRun> runs_{FormatRun{0, TextFormat::defaults()}};
};

inline bool isParagraphSeparator(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace swf::text
