// Layout with a font of box glyphs whose advances are known: at 20 pixels every character is
// 200 twips wide and every line 399 twips tall plus its leading (the font's ascent of 312.5 and
// descent of 87.5 count in whole twips).
#include "../TextFixtures.h"
#include "../WrittenMovie.h"
#include "swf/text/CachedLayout.h"
#include "swf/text/FontLibrary.h"
#include "swf/text/TextLayout.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace testing_swf;
using namespace swf::text;

constexpr double kChar = 200;
constexpr double kLine = 399;

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        w::FontDefinition font = boxFont(QStringLiteral("abcdefghijklmnopqrstuvwxyz *日本語。"));
        font.layout->kerning = {{'a', 'v', -256}};
        movie_ = loadWritten(w::Tags().defineFont2(1, font).end());
        fonts_ = std::make_unique<FontLibrary>(movie_, std::make_shared<DeviceFonts>());
    }

    static TextFormat format() {
        TextFormat f = TextFormat::defaults();
        f.font = QStringLiteral("Boxes");
        f.size = 20;
        return f;
    }

    // A field `chars` characters wide (between its gutters).
    TextLayout layout(const QString& text, double chars, TextFormat f = format(), bool wrap = true,
                      bool multiline = true) {
        LayoutOptions options{chars * kChar + 2 * kGutter, wrap, multiline, false, true};
        return layoutText(FormattedText(text, f), options, *fonts_);
    }

    static std::vector<std::pair<int, int>> lineRanges(const TextLayout& l) {
        std::vector<std::pair<int, int>> ranges;
        for (const LayoutLine& line : l.lines) ranges.emplace_back(line.start, line.end);
        return ranges;
    }

    std::shared_ptr<const swf::Movie> movie_;
    std::unique_ptr<FontLibrary> fonts_;
};

// Text in the system's fonts stands its baseline a whole number of pixels below the line's top:
// the font's ascent at the text's size, rounded up. Embedded fonts rise whole twips.
TEST_F(TextLayoutTest, DeviceTextAscentIsRoundedUpToWholePixels) {
    const LayoutOptions device{1000, false, true, false, false};
    for (const double size : {11.0, 13.0, 42.0}) {
        TextFormat f = TextFormat::defaults();
        f.font = QStringLiteral("_sans");
        f.size = size;
        const TextLayout l = layoutText(FormattedText(QStringLiteral("a"), f), device, *fonts_);
        const FontFace* face = fonts_->device(QStringLiteral("_sans"), false, false);
        const double exact = face->ascent() * size * 20 / face->unitsPerEm();
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_EQ(std::fmod(l.lines[0].ascent, 20), 0) << size;
        EXPECT_GE(l.lines[0].ascent, exact) << size;
        EXPECT_LT(l.lines[0].ascent - exact, 20) << size;
    }
    EXPECT_DOUBLE_EQ(layout(QStringLiteral("a"), 5).lines[0].ascent, 312);
}

// A movie's own font advances by whole twips: glyphs 513/1024 of a 400-twip em wide take 200.
TEST_F(TextLayoutTest, EmbeddedGlyphsAdvanceByWholeTwips) {
    const auto movie = loadWritten(w::Tags().defineFont2(1, boxFont(QStringLiteral("ab"), 513)).end());
    FontLibrary fonts(movie, std::make_shared<DeviceFonts>());
    const LayoutOptions options{10000, false, true, false, true};
    const TextLayout l = layoutText(FormattedText(QStringLiteral("abab"), format()), options, fonts);
    EXPECT_EQ(l.textWidth, 800);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(l.lines[0].carets[3] - l.lines[0].carets[2], 200);
}

// Spaces that end a line count in the text's width; an empty text has no height, and the leading
// after the last line counts only when it is the only one.
TEST_F(TextLayoutTest, SizeOfTheText) {
    EXPECT_EQ(layout(QStringLiteral("ab  "), 10).textWidth, 4 * kChar);
    EXPECT_EQ(layout(QStringLiteral("  "), 10).textWidth, 2 * kChar);
    EXPECT_EQ(layout(QString(), 10).textHeight, 0);
    EXPECT_EQ(layout(QStringLiteral(" "), 10).textHeight, kLine);
    TextFormat spaced = format();
    spaced.leading = 3;
    EXPECT_EQ(layout(QStringLiteral("a"), 10, spaced).textHeight, kLine + 60);  // a single line keeps its leading
    ASSERT_EQ(layout(QString(), 10).lines.size(), 1u) << "the caret's line stays";
}

// The text's width leaves out margins and indents; the space a line wraps at counts in it only
// when the text is aligned left, while spaces ending a paragraph always count.
TEST_F(TextLayoutTest, WidthOfWrappedText) {
    struct Case {
        swf::TextAlign align;
        double leftMargin;
        QString text;
        double width;
    };
    const Case cases[] = {
        {swf::TextAlign::Left, 0, QStringLiteral("abc def"), 4 * kChar},
        {swf::TextAlign::Left, 2, QStringLiteral("abc def"), 4 * kChar},
        {swf::TextAlign::Right, 0, QStringLiteral("abc def"), 3 * kChar},
        {swf::TextAlign::Center, 0, QStringLiteral("abc def"), 3 * kChar},
        {swf::TextAlign::Right, 0, QStringLiteral("ab  "), 4 * kChar},
    };
    for (const Case& c : cases) {
        TextFormat f = format();
        f.align = c.align;
        f.leftMargin = c.leftMargin;
        EXPECT_EQ(layout(c.text, 5, f).textWidth, c.width) << static_cast<int>(c.align) << " " << c.text.toStdString();
    }
}

// Tabs go to the paragraph's own stops, or every 36 pixels when it has none; a tab past the
// last of its own stops moves nothing.
TEST_F(TextLayoutTest, TabStops) {
    const QString text = QStringLiteral("a\tb\tc");
    EXPECT_EQ(layout(text, 100).textWidth, 2 * 720 + kChar);
    TextFormat f = format();
    f.tabStops = std::vector<double>{15};
    EXPECT_EQ(layout(text, 100, f).textWidth, 300 + 2 * kChar);
}

TEST_F(TextLayoutTest, LineBreaking) {
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        QString text;
        double width;
        bool wrap;
        Ranges lines;
    };
    const Case cases[] = {
        {QStringLiteral("abc def"), 100, true, {{0, 7}}},
        {QStringLiteral("abc def ghi"), 5, true, {{0, 4}, {4, 8}, {8, 11}}},
        {QStringLiteral("abcdefghij"), 5, true, {{0, 5}, {5, 10}}},             // a word longer than the line
        {QStringLiteral("abc def"), 2, false, {{0, 7}}},                        // no wrapping
        {QStringLiteral("日本語日本語。"), 3, true, {{0, 3}, {3, 5}, {5, 7}}},  // "。" never starts a line
        {QStringLiteral("ab日本"), 3, true, {{0, 3}, {3, 4}}},
        {QStringLiteral("ab\rcd\r"), 10, true, {{0, 2}, {3, 5}, {6, 6}}},
        {QStringLiteral("abc    "), 3, true, {{0, 7}}},  // spaces hang past the edge
        {QString(), 3, true, {{0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineRanges(layout(c.text, c.width, format(), c.wrap)), c.lines) << c.text.toStdString();
    // What keeps a single-line field on one line is how it reads HTML; line ends in its text
    // (set by a script) break lines as in any field.
    EXPECT_EQ(lineRanges(layout(QStringLiteral("ab\rcd"), 10, format(), true, false)), (Ranges{{0, 2}, {3, 5}}))
        << "a single-line field breaks at the line ends of its text";
}

TEST_F(TextLayoutTest, AlignMarginsIndentAndLeading) {
    struct Case {
        swf::TextAlign align;
        double leftMargin, rightMargin, indent, blockIndent;
        double firstLeft, secondLeft;
    };
    // "abc def" in 5 characters: two lines of three characters, 2 characters of room left.
    const Case cases[] = {
        {swf::TextAlign::Left, 0, 0, 0, 0, kGutter, kGutter},
        {swf::TextAlign::Right, 0, 0, 0, 0, kGutter + 2 * kChar, kGutter + 2 * kChar},
        {swf::TextAlign::Center, 0, 0, 0, 0, kGutter + kChar, kGutter + kChar},
        {swf::TextAlign::Left, 5, 0, 2, 3, kGutter + 200, kGutter + 160},
        {swf::TextAlign::Right, 0, 10, 0, 0, kGutter + kChar, kGutter + kChar},
    };
    for (const Case& c : cases) {
        TextFormat f = format();
        f.align = c.align;
        f.leftMargin = c.leftMargin;
        f.rightMargin = c.rightMargin;
        f.indent = c.indent;
        f.blockIndent = c.blockIndent;
        f.leading = 3;
        const TextLayout l = layout(QStringLiteral("abc def"), 5, f);
        ASSERT_EQ(l.lines.size(), 2u);
        EXPECT_DOUBLE_EQ(l.lines[0].left, c.firstLeft) << static_cast<int>(c.align) << " margin " << c.leftMargin;
        EXPECT_DOUBLE_EQ(l.lines[1].left, c.secondLeft);
        EXPECT_DOUBLE_EQ(l.lines[0].top, kGutter);
        EXPECT_DOUBLE_EQ(l.lines[1].top, kGutter + kLine + 60);
        EXPECT_DOUBLE_EQ(l.runs[0].baseline, kGutter + 312);
        EXPECT_DOUBLE_EQ(l.textHeight, 2 * kLine + 60);  // the last line's leading does not count
    }
}

TEST_F(TextLayoutTest, JustifySpreadsAllButTheLastLine) {
    TextFormat f = format();
    f.align = swf::TextAlign::Justify;
    const TextLayout l = layout(QStringLiteral("a b cdefg"), 6, f);
    ASSERT_EQ(l.lines.size(), 2u);
    // "a b " is three inked characters of six: the free 3 go to the one inner space.
    const auto& glyphs = l.runs[0].glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_DOUBLE_EQ(glyphs[2].x, kGutter + 2 * kChar + 3 * kChar);
    EXPECT_DOUBLE_EQ(l.runs[1].glyphs[1].x, kGutter + kChar) << "the last line stays left";
}

TEST_F(TextLayoutTest, LetterSpacingKerningAndWidth) {
    TextFormat f = format();
    f.letterSpacing = 1;
    const TextLayout spaced = layout(QStringLiteral("av"), 100, f);
    EXPECT_DOUBLE_EQ(spaced.runs[0].glyphs[1].x, kGutter + kChar + 20);
    EXPECT_DOUBLE_EQ(spaced.textWidth, 2 * (kChar + 20));
    f.letterSpacing = 0;
    f.kerning = true;
    const TextLayout kerned = layout(QStringLiteral("avav"), 100, f);
    // The pair's -256 units at 400 twips to the 1024-unit em.
    EXPECT_DOUBLE_EQ(kerned.runs[0].glyphs[1].x, kGutter + kChar - 100);
    EXPECT_DOUBLE_EQ(kerned.runs[0].glyphs[2].x, kGutter + 2 * kChar - 100);
    EXPECT_DOUBLE_EQ(layout(QStringLiteral("av"), 100).runs[0].glyphs[1].x, kGutter + kChar);
}

TEST_F(TextLayoutTest, PasswordMissingGlyphsAndRuns) {
    const FontFace* face = fonts_->embedded(QStringLiteral("Boxes"), false, false);
    ASSERT_NE(face, nullptr);
    LayoutOptions options{1000, false, true, true, true};
    const TextLayout masked = layoutText(FormattedText(QStringLiteral("ab"), format()), options, *fonts_);
    ASSERT_EQ(masked.runs[0].glyphs.size(), 2u);
    EXPECT_EQ(masked.runs[0].glyphs[0].glyph, face->glyphFor(U'*'));
    // "Q" is not in the font: an embedded font shows nothing for it and takes no room.
    const TextLayout missing = layout(QStringLiteral("aQb"), 100);
    ASSERT_EQ(missing.runs[0].glyphs.size(), 2u);
    EXPECT_DOUBLE_EQ(missing.runs[0].glyphs[1].x, kGutter + kChar);
    EXPECT_EQ(missing.runs[0].glyphs[1].index, 2);
    // A colour change starts a run; the runs share the line's baseline.
    FormattedText two(QStringLiteral("abcd"), format());
    TextFormat red;
    red.color = swf::Rgba{255, 0, 0, 255};
    two.applyFormat(2, 4, red);
    const TextLayout runs = layoutText(two, LayoutOptions{10000, false, true, false, true}, *fonts_);
    ASSERT_EQ(runs.runs.size(), 2u);
    EXPECT_EQ(runs.runs[1].color, red.color);
    EXPECT_EQ(runs.runs[0].baseline, runs.runs[1].baseline);
}

TEST_F(TextLayoutTest, Scrolling) {
    const TextLayout l = layout(QStringLiteral("a\rb\rc\rd\re"), 5);
    ASSERT_EQ(l.lines.size(), 5u);
    const double fieldHeight = 2.5 * kLine + 2 * kGutter;
    EXPECT_EQ(l.maxScroll(fieldHeight), 4);
    EXPECT_EQ(l.bottomScroll(1, fieldHeight), 2);
    EXPECT_EQ(l.bottomScroll(4, fieldHeight), 5);
    EXPECT_EQ(l.maxScroll(10 * kLine), 1);
    EXPECT_DOUBLE_EQ(layout(QStringLiteral("abcdefgh"), 5, format(), false).maxHScroll(5 * kChar + 2 * kGutter),
                     3 * kChar);
}

TEST_F(TextLayoutTest, CaretsAndClicks) {
    // "abc def" wraps after "abc ", "gh" follows a line break.
    const TextLayout l = layout(QStringLiteral("abc def\rgh"), 5);
    ASSERT_EQ(l.lines.size(), 3u);
    struct Case {
        int index;
        std::size_t line;
        double x;
    };
    const Case cases[] = {
        {0, 0, kGutter},
        {2, 0, kGutter + 2 * kChar},
        {4, 1, kGutter},  // a wrapped line's end is the next's start
        {7, 1, kGutter + 3 * kChar},
        {8, 2, kGutter},
        {10, 2, kGutter + 2 * kChar},
        {99, 2, kGutter + 2 * kChar},
    };
    for (const Case& c : cases) {
        const auto [line, x] = l.caretAt(c.index);
        EXPECT_EQ(line, c.line) << c.index;
        EXPECT_DOUBLE_EQ(x, c.x) << c.index;
    }
    EXPECT_EQ(l.indexAt(kGutter + 1.4 * kChar, kGutter + 10), 1);
    EXPECT_EQ(l.indexAt(kGutter + 1.6 * kChar, kGutter + kLine + 10), 6);
    EXPECT_EQ(l.indexAt(5000, 5000), 10);
    EXPECT_EQ(l.indexAt(-5, -5), 0);
}

TEST_F(TextLayoutTest, AutoSize) {
    const swf::Rect bounds{1000, 3000, 500, 600};
    const TextLayout l = layout(QStringLiteral("abc\rd"), 100, format(), false);
    const double width = 3 * kChar + 2 * kGutter, height = 2 * kLine + 2 * kGutter;
    struct Case {
        AutoSize mode;
        bool wrap;
        swf::Rect expected;
    };
    const Case cases[] = {
        {AutoSize::None, false, bounds},
        {AutoSize::Left, false, {1000, 1000 + int(width), 500, 500 + int(height)}},
        {AutoSize::Right, false, {3000 - int(width), 3000, 500, 500 + int(height)}},
        {AutoSize::Center, false, {2000 - int(width) / 2, 2000 + int(width) / 2, 500, 500 + int(height)}},
        {AutoSize::Center, true, {1000, 3000, 500, 500 + int(height)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoSizedBounds(bounds, l, c.mode, c.wrap), c.expected) << int(c.mode) << " wrap " << c.wrap;
}

TEST_F(TextLayoutTest, MillionCharacters) {
    const QString text(1'000'000, u'a');
    const TextLayout l = layout(text, 50);
    EXPECT_EQ(l.lines.size(), 20'000u);
    EXPECT_EQ(l.lines.back().end, 1'000'000);
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, CachedLayoutFollowsTheModel) {
    TextEditModel model(FormattedText(QStringLiteral("ab"), format()));
    LayoutOptions options{10000, false, true, false, true};
    CachedLayout cache;
    const TextLayout* first = &cache.get(model, options, *fonts_);
    EXPECT_EQ(first->runs[0].glyphs.size(), 2u);
    EXPECT_EQ(&cache.get(model, options, *fonts_), first);
    EXPECT_EQ(cache.get(model, options, *fonts_).runs[0].glyphs.size(), 2u);
    model.setNewTextFormat(format());
    model.type(QStringLiteral("c"));
    EXPECT_EQ(cache.get(model, options, *fonts_).runs[0].glyphs.size(), 3u);
    options.password = true;
    EXPECT_EQ(cache.get(model, options, *fonts_).runs[0].glyphs[0].glyph,
              fonts_->embedded(QStringLiteral("Boxes"), false, false)->glyphFor(U'*'));
}

}  // namespace

namespace {

// A field sized to its text is laid out in the box it shows: centred lines stay centred in it,
// and the box follows the text as it changes, the centre staying put.
TEST_F(TextLayoutTest, CachedLayoutSizesTheBox) {
    TextFormat centred = format();
    centred.align = swf::TextAlign::Center;
    TextEditModel model(FormattedText(QStringLiteral("ab"), centred));
    model.setNewTextFormat(centred);
    const swf::Rect box{0, 4000, 0, 1000};
    const LayoutOptions options{0, false, true, false, true};
    CachedLayout cache;
    const auto sized = cache.get(model, options, box, AutoSize::Center, *fonts_);
    const int width = int(2 * kChar + 2 * kGutter);
    EXPECT_EQ(sized.bounds, (swf::Rect{2000 - width / 2, 2000 + width / 2, 0, int(kLine + 2 * kGutter)}));
    EXPECT_DOUBLE_EQ(sized.layout.lines[0].left, kGutter) << "centred within the box it shows";
    model.type(QStringLiteral("cd"));
    const auto grown = cache.get(model, options, box, AutoSize::Center, *fonts_);
    EXPECT_EQ(grown.bounds.width(), int(4 * kChar + 2 * kGutter));
    EXPECT_EQ(grown.bounds.xMin + grown.bounds.width() / 2, 2000);
    // Without auto-size the box is as given and the lines are centred in it.
    const auto fixed = cache.get(model, options, box, AutoSize::None, *fonts_);
    EXPECT_EQ(fixed.bounds, box);
    EXPECT_DOUBLE_EQ(fixed.layout.lines[0].left, 2000 - 2 * kChar);
}

}  // namespace
