// Where a line may end: after white space, and between two characters of Chinese or Japanese
// text, except before closing punctuation, small kana and the prolonged sound mark, or after
// opening punctuation (the Japanese rules every player follows).
#pragma once

#include <QChar>

namespace swf::text {

bool isBreakingSpace(char32_t c);
bool isIdeographic(char32_t c);
// Whether a line may end between `before` and `after`.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace swf::text
