#include "swf/text/TextFormat.h"

namespace swf::text {
namespace {

// Applies `f` to each property's member pointer, so merging and comparing list them once.
template <typename F>
void forEachProperty(F&& f) {
    f(&TextFormat::font);
    f(&TextFormat::size);
    f(&TextFormat::color);
    f(&TextFormat::bold);
    f(&TextFormat::italic);
    f(&TextFormat::underline);
    f(&TextFormat::url);
    f(&TextFormat::target);
    f(&TextFormat::letterSpacing);
    f(&TextFormat::kerning);
    f(&TextFormat::align);
    f(&TextFormat::leftMargin);
    f(&TextFormat::rightMargin);
    f(&TextFormat::indent);
    f(&TextFormat::blockIndent);
    f(&TextFormat::leading);
    f(&TextFormat::bullet);
    f(&TextFormat::tabStops);
}

}  // namespace

TextFormat TextFormat::mergedWith(const TextFormat& changes) const {
    TextFormat merged = *this;
    forEachProperty([&](auto member) {
        if (changes.*member) merged.*member = changes.*member;
    });
    return merged;
}

TextFormat TextFormat::commonWith(const TextFormat& other) const {
    TextFormat common = *this;
    forEachProperty([&](auto member) {
        if (common.*member != other.*member) (common.*member).reset();
    });
    return common;
}

TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = QStringLiteral("Times New Roman");
    f.size = 12;
    f.color = Rgba{0, 0, 0, 255};
    f.bold = f.italic = f.underline = false;
    f.url = f.target = QString();
    f.letterSpacing = 0;
    f.kerning = false;
    f.align = TextAlign::Left;
    f.leftMargin = f.rightMargin = f.indent = f.blockIndent = f.leading = 0;
    f.bullet = false;
    f.tabStops = std::vector<double>{};
    return f;
}

}  // namespace swf::text
