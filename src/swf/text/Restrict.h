// A field's `restrict` string: which characters typing may enter. "A-Z 0-9" lets in only
// those; a leading "^" lets in everything but what follows; a later "^" switches between
// letting in and keeping out; "\" takes the next character as it is ("\-", "\^", "\\").
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace swf::text {

class Restrict {
public:
    // No restriction: every character is let in.
    Restrict() = default;
    explicit Restrict(const QString& spec);

    bool allows(char32_t c) const;
    // `c` if it is let in, else its other case if that is (typing "a" into "A-Z" gives "A").
    std::optional<char32_t> admit(char32_t c) const;
    bool isUnrestricted() const { return !spec_; }
    // The string it was made from; none when unrestricted.
    const std::optional<QString>& spec() const { return spec_; }

private:
    struct Range {
        char32_t first = 0;
        char32_t last = 0;
        bool allow = true;
    };
    std::optional<QString> spec_;
    bool allowByDefault_ = true;
    std::vector<Range> ranges_;
};

}  // namespace swf::text
