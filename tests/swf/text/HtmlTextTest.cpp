// The HTML subset: tags to formats, paragraphs to separators, entities, and broken markup.
#include "swf/text/FieldDefinition.h"
#include "swf/text/HtmlText.h"

#include <gtest/gtest.h>

namespace {

using namespace swf::text;

TEST(HtmlText, TextOfMarkup) {
    struct Case {
        const char* html;
        QString text;
    };
    const Case cases[] = {
        {"<p>a</p><p>b</p>", QStringLiteral("a\rb")},
        {"<P ALIGN=\"LEFT\">one</P>", QStringLiteral("one")},
        {"a<br>b<BR/>c", QStringLiteral("a\rb\rc")},
        {"<li>x</li><li>y</li>", QStringLiteral("x\ry")},
        {"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;&nbsp;&bogus; &", QStringLiteral("<&>\"'AB\u00A0&bogus; &")},
        {"<blink>unknown</blink> tags", QStringLiteral("unknown tags")},
        {"cut off <b", QStringLiteral("cut off ")},
        {"</i>stray", QStringLiteral("stray")},
        {"<!-- note -->kept", QStringLiteral("kept")},
        {"line\nends\r\nin source", QStringLiteral("line\rends\rin source")},
        {"<p>first</p>", QStringLiteral("first")},
        {"<p></p><p>x</p>", QStringLiteral("\rx")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHtml(QString::fromUtf8(c.html), TextFormat::defaults()).text(), c.text) << c.html;
}

TEST(HtmlText, TagsSetFormats) {
    const FormattedText text = parseHtml(
        QStringLiteral("<p align='center'><b>B<i>BI</i></b><u>U</u><font face=\"Arial\" size=\"+4\" color=\"#ff8000\" "
                       "letterSpacing=\"2\" kerning=\"1\">F</font><a href=\"http://x\" target=\"_blank\">A</a></p>"
                       "<textformat leftmargin='5' rightmargin='6' indent='7' blockindent='8' leading='9' "
                       "tabstops='10,20'><li>L</li></textformat>"),
        TextFormat::defaults());
    ASSERT_EQ(text.text(), QStringLiteral("BBIUFA\rL"));
    EXPECT_TRUE(*text.formatAt(0).bold);
    EXPECT_FALSE(*text.formatAt(0).italic);
    EXPECT_TRUE(*text.formatAt(1).bold && *text.formatAt(1).italic);
    EXPECT_TRUE(*text.formatAt(3).underline);
    EXPECT_FALSE(*text.formatAt(3).bold);
    const TextFormat& font = text.formatAt(4);
    EXPECT_EQ(font.font, QStringLiteral("Arial"));
    EXPECT_EQ(font.size, 16);
    EXPECT_EQ(font.color, (swf::Rgba{255, 128, 0, 255}));
    EXPECT_EQ(font.letterSpacing, 2);
    EXPECT_EQ(font.kerning, true);
    EXPECT_EQ(text.formatAt(5).url, QStringLiteral("http://x"));
    EXPECT_EQ(text.formatAt(5).target, QStringLiteral("_blank"));
    EXPECT_EQ(text.formatAt(0).align, swf::TextAlign::Center);
    const TextFormat& item = text.formatAt(7);
    EXPECT_EQ(item.bullet, true);
    EXPECT_EQ(item.leftMargin, 5);
    EXPECT_EQ(item.rightMargin, 6);
    EXPECT_EQ(item.indent, 7);
    EXPECT_EQ(item.blockIndent, 8);
    EXPECT_EQ(item.leading, 9);
    EXPECT_EQ(item.tabStops, (std::vector<double>{10, 20}));
    EXPECT_EQ(item.font, QStringLiteral("Times New Roman")) << "the font tag was closed";
}

// Movies before SWF 8 have no kerning: their HTML's kerning attribute is not read.
TEST(HtmlText, KerningIsReadOnlyWhereMoviesHaveIt) {
    const QString html = QStringLiteral("<font kerning=\"1\">a</font>");
    TextFormat base = TextFormat::defaults();
    base.kerning = false;
    for (const int version : {6, 7, 8}) {
        const FormattedText text = parseHtml(html, base, htmlOptions(true, false, version));
        EXPECT_EQ(text.formatAt(0).kerning, version >= 8) << version;
    }
}

TEST(HtmlText, UnclosedTagsRunToTheEnd) {
    const FormattedText text = parseHtml(QStringLiteral("<b>bold <i>both"), TextFormat::defaults());
    EXPECT_EQ(text.text(), QStringLiteral("bold both"));
    EXPECT_TRUE(*text.formatAt(8).bold);
    EXPECT_TRUE(*text.formatAt(8).italic);
    EXPECT_FALSE(*text.formatAt(0).italic);
    // A closing tag closes what was opened after its opening tag too.
    const FormattedText nested = parseHtml(QStringLiteral("<b><i>x</b>y"), TextFormat::defaults());
    EXPECT_FALSE(*nested.formatAt(1).italic);
    EXPECT_FALSE(*nested.formatAt(1).bold);
}

TEST(HtmlText, CondenseWhite) {
    const FormattedText text =
        parseHtml(QStringLiteral("  a   b\n\t c "), TextFormat::defaults(), HtmlOptions{.condenseWhite = true});
    EXPECT_EQ(text.text(), QStringLiteral("a b c "));
}

TEST(HtmlText, ReadingOptions) {
    struct Case {
        const char* html;
        HtmlOptions options;
        QString text;
    };
    const HtmlOptions keep{.keepFinalBreak = true};
    const HtmlOptions swf6{.keepFinalBreak = true, .dropBlankText = true};
    const Case cases[] = {
        {"<p>test</p>", {}, QStringLiteral("test")},
        {"<p>test</p>", keep, QStringLiteral("test\r")},
        {"<p></p>", keep, QStringLiteral("\r")},
        {"<li>a</li><li>b</li>", keep, QStringLiteral("a\rb\r")},
        {"<b>test</b>\n", keep, QStringLiteral("test\r")},
        {"<b>test</b>\n", swf6, QStringLiteral("test")},
        {" <b> </b> ", swf6, QString()},
        {"<p>\n</p>", swf6, QStringLiteral("\r")},
        {"<b> test </b>", swf6, QStringLiteral(" test ")},
        {"test\n", swf6, QStringLiteral("test\r")},
        {"&nbsp;", swf6, QStringLiteral("\u00A0")},
        {"<p>a</p><li>b</li>c<br>d\ne", {.paragraphs = false}, QStringLiteral("abcd\re")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHtml(QString::fromUtf8(c.html), TextFormat::defaults(), c.options).text(), c.text) << c.html;
}

// A paragraph's break takes the format of the paragraph's last character, tags inside the
// paragraph included.
TEST(HtmlText, BreakTakesTheLastCharactersFormat) {
    const FormattedText text =
        parseHtml(QStringLiteral("<p><font kerning='1' color='#ff0000'>a</font></p><p>b</p>"), TextFormat::defaults());
    ASSERT_EQ(text.text(), QStringLiteral("a\rb"));
    EXPECT_EQ(text.formatAt(1).kerning, true);
    EXPECT_EQ(text.formatAt(1).color, (swf::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(text.formatOf(0, 2).kerning, true);
}

TEST(HtmlText, EmptyMarkupKeepsTheFormatForTyping) {
    const FormattedText text = parseHtml(QStringLiteral("<font size='30'></font><b>"), TextFormat::defaults());
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(*text.formatAt(0).bold);
}

}  // namespace
