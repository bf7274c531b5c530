// Runs of format under replacing and reformatting: they stay contiguous, merge when equal,
// and a range's format keeps only what all its characters share.
#include "swf/text/FormattedText.h"

#include <gtest/gtest.h>

namespace {

using swf::text::FormattedText;
using swf::text::TextFormat;

TextFormat bold() {
    TextFormat f = TextFormat::defaults();
    f.bold = true;
    return f;
}

TEST(FormattedText, ReplaceKeepsRunsContiguous) {
    FormattedText text(QStringLiteral("hello world"), TextFormat::defaults());
    text.replace(6, 11, QStringLiteral("there"), bold());
    EXPECT_EQ(text.text(), QStringLiteral("hello there"));
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0].end, 6);
    EXPECT_EQ(text.runs()[1].end, 11);
    EXPECT_FALSE(*text.formatAt(5).bold);
    EXPECT_TRUE(*text.formatAt(6).bold);

    text.replace(0, 100, QString(), TextFormat::defaults());  // past the end is clamped
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.runs()[0].end, 0);

    text.replace(-5, 0, QStringLiteral("ab"), bold());
    text.append(QStringLiteral("cd"), bold());
    EXPECT_EQ(text.runs().size(), 1u) << "equal neighbours merge";
}

TEST(FormattedText, FormatOfARangeKeepsWhatIsShared) {
    FormattedText text(QStringLiteral("abcdef"), TextFormat::defaults());
    TextFormat red;
    red.color = swf::Rgba{255, 0, 0, 255};
    text.applyFormat(2, 4, red);
    EXPECT_EQ(text.runs().size(), 3u);
    const TextFormat mixed = text.formatOf(0, 6);
    EXPECT_FALSE(mixed.color.has_value());
    EXPECT_EQ(mixed.font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(text.formatOf(2, 4).color, red.color);
    EXPECT_EQ(text.formatOf(3, 3).color, red.color) << "an empty range takes the character before it";
    text.applyFormat(0, 6, red);
    EXPECT_EQ(text.runs().size(), 1u);
}

TEST(FormattedText, ParagraphBounds) {
    const FormattedText text(QStringLiteral("one\rtwo\nthree"), TextFormat::defaults());
    EXPECT_EQ(text.paragraphAt(1), std::make_pair(0, 3));
    EXPECT_EQ(text.paragraphAt(4), std::make_pair(4, 7));
    EXPECT_EQ(text.paragraphAt(13), std::make_pair(8, 13));
}

}  // namespace
