#include "swf/text/Restrict.h"

#include <QList>

namespace swf::text {

Restrict::Restrict(const QString& spec) : spec_(spec) {
    const QList<uint> chars = spec.toUcs4();
    allowByDefault_ = !chars.isEmpty() && chars.front() == u'^';
    bool allow = true;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == u'^') {
            allow = !allow;
            continue;
        }
        if (c == u'\\' && i + 1 < chars.size()) c = chars[++i];
        char32_t last = c;
        // "a-z": a dash between two characters makes a range; a dash at either end is itself.
        if (i + 2 < chars.size() && chars[i + 1] == u'-') {
            qsizetype to = i + 2;
            if (chars[to] == u'\\' && to + 1 < chars.size()) ++to;
            last = chars[to];
            i = to;
        }
        ranges_.push_back({std::min(c, last), std::max(c, last), allow});
    }
}

bool Restrict::allows(char32_t c) const {
    if (!spec_) return true;
    bool allowed = allowByDefault_;
    for (const Range& range : ranges_)
        if (c >= range.first && c <= range.last) allowed = range.allow;
    return allowed;
}

std::optional<char32_t> Restrict::admit(char32_t c) const {
    if (allows(c)) return c;
    const char32_t lower = QChar::toLower(c), upper = QChar::toUpper(c);
    const char32_t other = c == lower ? upper : lower;
    if (other != c && allows(other)) return other;
    return std::nullopt;
}

}  // namespace swf::text
