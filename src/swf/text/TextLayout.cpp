#include "swf/text/TextLayout.h"

#include "swf/text/FontLibrary.h"
#include "swf/text/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace swf::text {
namespace {

constexpr double kTwipsPerPixel = 20;
// Without tab stops of its own a paragraph has one every half inch (36 pixels).
constexpr double kDefaultTabStop = 36 * kTwipsPerPixel;

struct Item {
    int index = 0;
    char32_t c = 0;
    const TextFormat* format = nullptr;
    const FontFace* face = nullptr;
    std::optional<GlyphId> glyph;
    double size = 0;  // twips to the em
    double scale() const { return face ? size / face->unitsPerEm() : 0; }
};

class Layouter {
public:
    Layouter(const FormattedText& text, const LayoutOptions& options, FontLibrary& fonts)
        : text_(text), options_(options), fonts_(fonts) {}

    TextLayout run() {
        const QString& chars = text_.text();
        int start = 0;
        for (int i = 0; i <= text_.size(); ++i) {
            const bool end = i == text_.size();
            if (!end && !isParagraphSeparator(chars[i])) continue;
            layoutParagraph(start, i);
            start = i + 1;
        }
        // An empty text has its line for the caret but no height.
        // The leading after the last of several lines does not count.
        const double lastLeading = out_.lines.size() > 1 ? out_.lines.back().leading : 0;
        out_.textHeight = text_.isEmpty() ? 0 : top_ - kGutter - lastLeading;
        return std::move(out_);
    }

private:
    const FontFace* faceFor(const TextFormat& format) {
        const QString name = format.font.value_or(QStringLiteral("Times New Roman"));
        const bool bold = format.bold.value_or(false), italic = format.italic.value_or(false);
        return options_.embedFonts ? fonts_.embedded(name, bold, italic) : fonts_.device(name, bold, italic);
    }

    Item itemFor(int index, char32_t c) {
        Item item;
        item.index = index;
        item.c = c;
        item.format = &text_.formatAt(index);
        if (item.format != lastFormat_) {
            lastFormat_ = item.format;
            lastFace_ = faceFor(*item.format);
        }
        item.face = lastFace_;
        item.size = item.format->size.value_or(12) * kTwipsPerPixel;
        const char32_t shown = options_.password ? U'*' : c;
        if (item.face && shown != U'\t') item.glyph = item.face->glyphFor(shown);
        return item;
    }

    // The code points of [from, to); separators (of a single-line field) show nothing.
    std::vector<Item> itemsOf(int from, int to) {
        std::vector<Item> items;
        const QString& chars = text_.text();
        for (int i = from; i < to; ++i) {
            char32_t c = chars[i].unicode();
            if (chars[i].isHighSurrogate() && i + 1 < to && chars[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            if (!isParagraphSeparator(chars[i])) items.push_back(itemFor(i, c));
            if (c > 0xFFFF) ++i;
        }
        return items;
    }

    // Kerning moves the next character: it is part of this one's advance.
    double advance(const std::vector<Item>& items, std::size_t k, double x) const {
        const Item& item = items[k];
        if (item.c == U'\t') return nextTabStop(x) - x;
        double width = item.format->letterSpacing.value_or(0) * kTwipsPerPixel;
        if (!item.glyph) return width;
        // A movie's own font advances by whole twips, the fraction dropped.
        const double glyphAdvance = item.face->advance(*item.glyph) * item.scale();
        width += item.face->embeddedFont() ? std::floor(glyphAdvance) : glyphAdvance;
        if (k + 1 < items.size() && item.format->kerning.value_or(false)) {
            const Item& next = items[k + 1];
            if (next.face == item.face && next.glyph && next.size == item.size)
                width += item.face->kerning(*item.glyph, *next.glyph) * item.scale();
        }
        return width;
    }

    // A tab past the last of the paragraph's own stops moves nothing.
    double nextTabStop(double x) const {
        const auto& stops = paragraphFormat_->tabStops;
        if (!stops || stops->empty()) return (std::floor(x / kDefaultTabStop) + 1) * kDefaultTabStop;
        for (const double stop : *stops)
            if (stop * kTwipsPerPixel > x) return stop * kTwipsPerPixel;
        return x;
    }

    // Where the line that starts at `lineStart` ends: at the last break before the item that
    // no longer fits, or before that item when the line has no break (long words are split).
    std::size_t lineEnd(const std::vector<Item>& items, std::size_t lineStart, double available) const {
        if (!options_.wordWrap) return items.size();
        double x = 0;
        std::size_t lastBreak = lineStart;
        for (std::size_t k = lineStart; k < items.size(); ++k) {
            if (k > lineStart && canBreakBetween(items[k - 1].c, items[k].c)) lastBreak = k;
            x += advance(items, k, x);
            if (x > available && k > lineStart && !isBreakingSpace(items[k].c))
                return lastBreak > lineStart ? lastBreak : k;
        }
        return items.size();
    }

    void layoutParagraph(int from, int to) {
        paragraphFormat_ = &text_.formatAt(from);
        const TextFormat& p = *paragraphFormat_;
        const double margin = (p.leftMargin.value_or(0) + p.blockIndent.value_or(0)) * kTwipsPerPixel;
        const double indent = p.indent.value_or(0) * kTwipsPerPixel;
        const double right = p.rightMargin.value_or(0) * kTwipsPerPixel;
        const std::vector<Item> items = itemsOf(from, to);
        std::size_t start = 0;
        bool first = true;
        do {
            const double left = margin + (first ? indent : 0);
            const double available = options_.width - 2 * kGutter - left - right;
            const std::size_t end = lineEnd(items, start, available);
            addLine(items, start, end, left, available, from, to);
            start = end;
            first = false;
        } while (start < items.size());
    }

    // Advances, the width with and without the white space the line ends in, and the spaces
    // inside.
    struct Measured {
        std::vector<double> advances;
        double full = 0;
        double inked = 0;
        int innerSpaces = 0;
    };

    Measured measure(const std::vector<Item>& items, std::size_t start, std::size_t end) const {
        Measured m{std::vector<double>(end - start), 0, 0, 0};
        double x = 0;
        for (std::size_t k = start; k < end; ++k) {
            m.advances[k - start] = advance(items, k, x);
            x += m.advances[k - start];
            if (!isBreakingSpace(items[k].c)) m.inked = x;
        }
        for (std::size_t k = start; k + 1 < end; ++k)
            if (items[k].c == U' ' && x > 0 && m.advances[k - start] > 0) ++m.innerSpaces;
        m.full = x;
        return m;
    }

    // How far the line moves right, and what each inner space gains when justified.
    std::pair<double, double> alignment(double free, int innerSpaces, bool lastOfParagraph) const {
        switch (paragraphFormat_->align.value_or(TextAlign::Left)) {
            case TextAlign::Left: return {0, 0};
            case TextAlign::Right: return {free, 0};
            case TextAlign::Center: return {free / 2, 0};
            case TextAlign::Justify:
                if (lastOfParagraph || !options_.wordWrap || innerSpaces == 0 || free <= 0) return {0, 0};
                return {0, free / innerSpaces};
        }
        return {0, 0};
    }

    void addLine(const std::vector<Item>& items, std::size_t start, std::size_t end, double left, double available,
                 int paragraphStart, int paragraphEnd) {
        LayoutLine line;
        line.start = start < items.size() ? items[start].index : (items.empty() ? paragraphStart : paragraphEnd);
        line.end = end < items.size() ? items[end].index : paragraphEnd;
        const Measured measured = measure(items, start, end);
        line.width = measured.inked;
        metricsOf(items, start, end, line);
        const auto [offset, extraPerSpace] =
            alignment(available - measured.inked, measured.innerSpaces, end == items.size());
        line.left = kGutter + left + offset;
        line.top = top_;
        top_ += line.height();
        // The text's width leaves out margins and indents. Spaces that end a paragraph count in
        // it, and so does the space a left-aligned line wraps at; other alignments drop that one.
        const bool leftAligned = paragraphFormat_->align.value_or(TextAlign::Left) == TextAlign::Left;
        const bool endsParagraph = end == items.size();
        out_.textWidth = std::max(out_.textWidth, leftAligned || endsParagraph ? measured.full : measured.inked);
        placeGlyphs(items, start, end, measured.advances, extraPerSpace, line);
        out_.lines.push_back(std::move(line));
    }

    // Glyph runs and carets along the line.
    void placeGlyphs(const std::vector<Item>& items, std::size_t start, std::size_t end,
                     const std::vector<double>& advances, double extraPerSpace, LayoutLine& line) {
        double pen = line.left;
        GlyphRun* run = nullptr;
        line.carets.reserve(static_cast<std::size_t>(line.end - line.start) + 1);
        auto caretsUpTo = [&](int index) {
            // Characters the items skip (separators, second halves of pairs) share a caret.
            while (line.start + static_cast<int>(line.carets.size()) <= index) line.carets.push_back(float(pen));
        };
        for (std::size_t k = start; k < end; ++k) {
            const Item& item = items[k];
            const double width = advances[k - start] + (item.c == U' ' ? extraPerSpace : 0);
            caretsUpTo(item.index);
            if (item.glyph) {
                const Rgba color = item.format->color.value_or(Rgba{});
                const bool underline = item.format->underline.value_or(false);
                if (!run || run->face != item.face || run->size != item.size || run->color != color ||
                    run->underline != underline) {
                    out_.runs.push_back({item.face, item.size, color, underline, line.baseline(), {}});
                    run = &out_.runs.back();
                }
                run->glyphs.push_back({*item.glyph, pen, width, item.index});
            }
            pen += width;
        }
        caretsUpTo(line.end);
    }

    // The tallest face on the line; an empty line takes its paragraph's.
    void metricsOf(const std::vector<Item>& items, std::size_t start, std::size_t end, LayoutLine& line) {
        auto take = [&](const FontFace* face, double size) {
            if (!face) return;
            const double scale = size / face->unitsPerEm();
            // A movie's own fonts measure whole twips, the fraction dropped; the system's fonts
            // rise a whole number of pixels above the baseline, rounded up.
            const bool embedded = face->embeddedFont();
            const double ascent = face->ascent() * scale, descent = face->descent() * scale;
            line.ascent = std::max(line.ascent, embedded ? std::floor(ascent)
                                                         : std::ceil(ascent / kTwipsPerPixel) * kTwipsPerPixel);
            line.descent = std::max(line.descent, embedded ? std::floor(descent) : descent);
        };
        for (std::size_t k = start; k < end; ++k) take(items[k].face, items[k].size);
        if (start == end) take(faceFor(*paragraphFormat_), paragraphFormat_->size.value_or(12) * kTwipsPerPixel);
        line.leading = paragraphFormat_->leading.value_or(0) * kTwipsPerPixel;
    }

    const FormattedText& text_;
    const LayoutOptions& options_;
    FontLibrary& fonts_;
    TextLayout out_;
    double top_ = kGutter;
    const TextFormat* paragraphFormat_ = nullptr;
    const TextFormat* lastFormat_ = nullptr;
    const FontFace* lastFace_ = nullptr;
};

}  // namespace

std::size_t TextLayout::topLine(int scroll) const {
    if (lines.empty()) return 0;
    return static_cast<std::size_t>(std::clamp<int>(scroll, 1, static_cast<int>(lines.size()))) - 1;
}

int TextLayout::maxScroll(double fieldHeight) const {
    // The last top line that still shows the text's end within the field.
    const double visible = fieldHeight - 2 * kGutter;
    const double bottom = lines.empty() ? 0 : lines.back().top + lines.back().height();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (bottom - lines[i].top <= visible + 0.5) return static_cast<int>(i) + 1;
    return static_cast<int>(lines.size());
}

int TextLayout::bottomScroll(int scroll, double fieldHeight) const {
    const std::size_t first = static_cast<std::size_t>(std::clamp(scroll, 1, std::max(1, int(lines.size())))) - 1;
    if (first >= lines.size()) return scroll;
    const double limit = lines[first].top + fieldHeight - 2 * kGutter;
    std::size_t last = first;
    while (last + 1 < lines.size() &&
           lines[last + 1].top + lines[last + 1].ascent + lines[last + 1].descent <= limit + 0.5)
        ++last;
    return static_cast<int>(last) + 1;
}

double TextLayout::maxHScroll(double fieldWidth) const { return std::max(0.0, textWidth - (fieldWidth - 2 * kGutter)); }

std::pair<std::size_t, double> TextLayout::caretAt(int index) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LayoutLine& line = lines[i];
        const bool last = i + 1 == lines.size();
        // A wrapped line's end is the next line's start: the caret goes to the next line.
        if (index < line.start || (index >= line.end && !last && lines[i + 1].start <= index)) continue;
        const auto at = static_cast<std::size_t>(std::clamp(index - line.start, 0, line.end - line.start));
        return {i, at < line.carets.size() ? line.carets[at] : line.left};
    }
    return {0, lines.empty() ? kGutter : lines.front().left};
}

int TextLayout::indexAt(double x, double y) const {
    if (lines.empty()) return 0;
    std::size_t i = 0;
    while (i + 1 < lines.size() && y >= lines[i + 1].top) ++i;
    const LayoutLine& line = lines[i];
    int best = line.start;
    double distance = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < line.carets.size(); ++k) {
        const double d = std::abs(line.carets[k] - x);
        if (d < distance) {
            distance = d;
            best = line.start + static_cast<int>(k);
        }
    }
    return best;
}

Rect autoSizedBounds(const Rect& bounds, const TextLayout& layout, AutoSize autoSize, bool wordWrap) {
    if (autoSize == AutoSize::None) return bounds;
    Rect sized = bounds;
    sized.yMax = bounds.yMin + static_cast<std::int32_t>(std::lround(layout.textHeight + 2 * kGutter));
    if (wordWrap) return sized;
    const auto width = static_cast<std::int32_t>(std::lround(layout.textWidth + 2 * kGutter));
    switch (autoSize) {
        case AutoSize::None:
        case AutoSize::Left: sized.xMax = bounds.xMin + width; break;
        case AutoSize::Right: sized.xMin = bounds.xMax - width; break;
        case AutoSize::Center: {
            const std::int32_t centre = bounds.xMin + bounds.width() / 2;
            sized.xMin = centre - width / 2;
            sized.xMax = sized.xMin + width;
            break;
        }
    }
    return sized;
}

TextLayout layoutText(const FormattedText& text, const LayoutOptions& options, FontLibrary& fonts) {
    return Layouter(text, options, fonts).run();
}

}  // namespace swf::text
