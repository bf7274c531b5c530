#include "swf/text/FormattedText.h"

#include <algorithm>

namespace swf::text {

FormattedText::FormattedText(QString text, const TextFormat& format)
    : text_(std::move(text)), runs_{FormatRun{static_cast<int>(text_.size()), format}} {}

std::size_t FormattedText::runIndexAt(int index) const {
    const auto it =
        std::upper_bound(runs_.begin(), runs_.end(), index, [](int i, const FormatRun& run) { return i < run.end; });
    return it == runs_.end() ? runs_.size() - 1 : static_cast<std::size_t>(it - runs_.begin());
}

const TextFormat& FormattedText::formatAt(int index) const { return runs_[runIndexAt(index)].format; }

TextFormat FormattedText::formatOf(int from, int to) const {
    from = std::clamp(from, 0, size());
    to = std::clamp(to, from, size());
    if (from == to) return formatAt(std::max(0, from - 1));
    TextFormat common = formatAt(from);
    for (std::size_t i = runIndexAt(from) + 1; i < runs_.size() && runs_[i - 1].end < to; ++i)
        common = common.commonWith(runs_[i].format);
    return common;
}

void FormattedText::splitAt(int index) {
    const std::size_t i = runIndexAt(index);
    const int start = i == 0 ? 0 : runs_[i - 1].end;
    if (index <= start || index >= runs_[i].end) return;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i), FormatRun{index, runs_[i].format});
}

void FormattedText::mergeEqualNeighbours() {
    std::vector<FormatRun> merged;
    int start = 0;
    for (FormatRun& run : runs_) {
        const bool empty = run.end == start;
        start = run.end;
        if (empty && (runs_.size() > 1)) continue;
        if (!merged.empty() && merged.back().format == run.format)
            merged.back().end = run.end;
        else
            merged.push_back(std::move(run));
    }
    if (merged.empty()) merged.push_back(FormatRun{0, runs_.back().format});
    merged.back().end = size();
    runs_ = std::move(merged);
}

void FormattedText::replace(int from, int to, const QString& text, const TextFormat& format) {
    from = std::clamp(from, 0, size());
    to = std::clamp(to, from, size());
    splitAt(from);
    splitAt(to);
    const int delta = static_cast<int>(text.size()) - (to - from);
    std::vector<FormatRun> runs;
    for (const FormatRun& run : runs_) {
        if (run.end <= from) runs.push_back(run);
    }
    runs.push_back(FormatRun{from + static_cast<int>(text.size()), format});
    for (const FormatRun& run : runs_) {
        if (run.end > to) runs.push_back(FormatRun{run.end + delta, run.format});
    }
    text_.replace(from, to - from, text);
    runs_ = std::move(runs);
    mergeEqualNeighbours();
}

void FormattedText::applyFormat(int from, int to, const TextFormat& changes) {
    from = std::clamp(from, 0, size());
    to = std::clamp(to, from, size());
    if (from == to) return;
    splitAt(from);
    splitAt(to);
    int start = 0;
    for (FormatRun& run : runs_) {
        if (start >= from && run.end <= to) run.format = run.format.mergedWith(changes);
        start = run.end;
    }
    mergeEqualNeighbours();
}

std::pair<int, int> FormattedText::paragraphAt(int index) const {
    index = std::clamp(index, 0, size());
    int start = index;
    while (start > 0 && !isParagraphSeparator(text_[start - 1])) --start;
    int end = index;
    while (end < size() && !isParagraphSeparator(text_[end])) ++end;
    return {start, end};
}

}  // namespace swf::text
