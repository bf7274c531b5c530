#include "swf/text/LineBreaking.h"

#include <QStringView>

namespace swf::text {
namespace {

constexpr QStringView kNoBreakBefore =
    u"、。，．・：；？！゛゜ヽヾゝゞ々ー）」』】〕〉》〙〗’”ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡｣､･ｧｨｩｪｫｬｭ"
    u"ｮｯｰ)]},.!?:;%";
constexpr QStringView kNoBreakAfter = u"（「『【〔〈《〘〖‘“｢([{";

bool listed(QStringView list, char32_t c) { return c <= 0xFFFF && list.contains(QChar(static_cast<char16_t>(c))); }

}  // namespace

bool isBreakingSpace(char32_t c) { return c == u' ' || c == u'\t' || c == 0x3000; }

bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)        // CJK radicals, punctuation, kana, ideographs
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)     // full- and half-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // ideographs beyond the basic plane
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (listed(kNoBreakBefore, after) || listed(kNoBreakAfter, before)) return false;
    if (isBreakingSpace(before)) return !isBreakingSpace(after);
    return isIdeographic(before) || isIdeographic(after);
}

}  // namespace swf::text
