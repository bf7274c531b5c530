// htmlText as the player writes it: paragraphs, the <FONT> tags inside each other, inline tags,
// <TEXTFORMAT> only for what is set, entities; and what it reads back.
#include "swf/text/HtmlText.h"
#include "swf/text/HtmlWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace swf::text;

const QString kFont =
    QStringLiteral("<FONT FACE=\"Times New Roman\" SIZE=\"12\" COLOR=\"#000000\" LETTERSPACING=\"0\" KERNING=\"0\">");

QString paragraph(const QString& inner, const QString& align = QStringLiteral("LEFT")) {
    return QStringLiteral("<P ALIGN=\"%1\">").arg(align) + kFont + inner + QStringLiteral("</FONT></P>");
}

TextFormat with(void (*change)(TextFormat&)) {
    TextFormat f;
    change(f);
    return f;
}

TEST(HtmlWriter, Paragraphs) {
    struct Case {
        const char* name;
        FormattedText text;
        QString html;
    };
    FormattedText styled(QStringLiteral("hello bolded world"), TextFormat::defaults());
    styled.applyFormat(6, 12, with([](TextFormat& f) { f.bold = true; }));
    FormattedText listed(QStringLiteral("one\rtwo"), TextFormat::defaults());
    listed.applyFormat(0, 3, with([](TextFormat& f) { f.bullet = true; }));
    FormattedText margins(QStringLiteral("m"), TextFormat::defaults());
    margins.applyFormat(0, 1, with([](TextFormat& f) {
                            f.leftMargin = 5;
                            f.rightMargin = 3;
                            f.indent = 5;
                            f.leading = 2;
                            f.tabStops = std::vector<double>{1, 2, 3};
                        }));
    FormattedText boldBreak(QStringLiteral("\rx"), TextFormat::defaults());
    boldBreak.applyFormat(0, 1, with([](TextFormat& f) { f.bold = true; }));
    FormattedText centred(QStringLiteral("c"), TextFormat::defaults());
    centred.applyFormat(0, 1, with([](TextFormat& f) { f.align = swf::TextAlign::Center; }));
    const Case cases[] = {
        {"inline tags", styled, paragraph(QStringLiteral("hello <B>bolded</B> world"))},
        {"empty text", FormattedText(QString(), TextFormat::defaults()), paragraph(QString())},
        {"a paragraph per line, empty ones too", FormattedText(QStringLiteral("a\r\rb"), TextFormat::defaults()),
         paragraph(QStringLiteral("a")) + paragraph(QString()) + paragraph(QStringLiteral("b"))},
        {"a break at the end closes the last paragraph", FormattedText(QStringLiteral("a\r"), TextFormat::defaults()),
         paragraph(QStringLiteral("a"))},
        {"a lone break is one empty paragraph", FormattedText(QStringLiteral("\r"), TextFormat::defaults()),
         paragraph(QString())},
        {"an empty paragraph shows its break's style", boldBreak,
         paragraph(QStringLiteral("<B></B>")) + paragraph(QStringLiteral("x"))},
        {"bullets are list items", listed,
         QStringLiteral("<LI>") + kFont + QStringLiteral("one</FONT></LI>") + paragraph(QStringLiteral("two"))},
        {"text formats name what is set, in the player's order", margins,
         QStringLiteral("<TEXTFORMAT LEFTMARGIN=\"5\" RIGHTMARGIN=\"3\" INDENT=\"5\" LEADING=\"2\" "
                        "TABSTOPS=\"1,2,3\">") +
             paragraph(QStringLiteral("m")) + QStringLiteral("</TEXTFORMAT>")},
        {"alignment", centred, paragraph(QStringLiteral("c"), QStringLiteral("CENTER"))},
        {"entities", FormattedText(QStringLiteral("<a href=\"x\">&'"), TextFormat::defaults()),
         paragraph(QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;&apos;"))},
    };
    for (const Case& c : cases) EXPECT_EQ(writeHtml(c.text), c.html) << c.name;
}

// A change opens a <FONT> inside the one in force naming only what differs; a change back to
// the format of an enclosing one closes those inside it.
TEST(HtmlWriter, FontTagsNest) {
    FormattedText text(QStringLiteral("hello bolded world"), TextFormat::defaults());
    text.applyFormat(4, 10, with([](TextFormat& f) { f.font = QStringLiteral("Noto Sans"); }));
    text.applyFormat(8, 15, with([](TextFormat& f) { f.size = 14; }));
    text.applyFormat(10, 15, with([](TextFormat& f) { f.font = QStringLiteral("Times New Roman"); }));
    EXPECT_EQ(writeHtml(text),
              paragraph(QStringLiteral("hell<FONT FACE=\"Noto Sans\">o bo<FONT SIZE=\"14\">ld<FONT FACE=\"Times New "
                                       "Roman\">ed wo</FONT></FONT></FONT>rld")));
}

TEST(HtmlWriter, InlineTagsInTheirOrder) {
    FormattedText text(QStringLiteral("link plain"), TextFormat::defaults());
    text.applyFormat(0, 4, with([](TextFormat& f) {
                         f.url = QStringLiteral("http://example.com/");
                         f.bold = f.italic = f.underline = true;
                     }));
    text.applyFormat(2, 4, with([](TextFormat& f) { f.italic = false; }));
    EXPECT_EQ(writeHtml(text), paragraph(QStringLiteral("<A HREF=\"http://example.com/\" TARGET=\"\"><B><I><U>li</U>"
                                                        "</I><U>nk</U></B></A> plain")));
}

TEST(HtmlWriter, WhatItWritesReadsBackTheSame) {
    FormattedText text(QStringLiteral("one two\rthree"), TextFormat::defaults());
    text.applyFormat(0, 3, with([](TextFormat& f) {
                         f.color = swf::Rgba{0xCC, 0, 0xCC, 255};
                         f.underline = true;
                     }));
    text.applyFormat(4, 13, with([](TextFormat& f) {
                         f.size = 20;
                         f.letterSpacing = 1.5;
                     }));
    text.applyFormat(8, 13, with([](TextFormat& f) {
                         f.align = swf::TextAlign::Right;
                         f.leftMargin = 4;
                     }));
    const FormattedText read = parseHtml(writeHtml(text), TextFormat::defaults());
    EXPECT_EQ(read.text(), text.text());
    for (int i = 0; i < text.size(); ++i) {
        if (!isParagraphSeparator(text.text()[i])) {
            EXPECT_EQ(read.formatAt(i), text.formatAt(i)) << "character " << i;
        }
    }
}

}  // namespace
