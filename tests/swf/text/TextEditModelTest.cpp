// The editing model: typing within maxChars and restrict, deleting, selections, and the
// script edits that ignore the limits.
#include "swf/text/TextEditModel.h"

#include <gtest/gtest.h>

namespace {

using namespace swf::text;

TEST(Restrict, WhichCharactersPass) {
    struct Case {
        const char* spec;
        char32_t typed;
        std::optional<char32_t> admitted;
    };
    const Case cases[] = {
        {"A-Z", U'Q', U'Q'},  {"A-Z", U'q', U'Q'},      {"A-Z", U'5', std::nullopt},    {"^0-9", U'5', std::nullopt},
        {"^0-9", U'x', U'x'}, {"A-Za-z^q", U'q', U'Q'}, {"a-z^qQ", U'q', std::nullopt}, {"\\-", U'-', U'-'},
        {"\\^", U'^', U'^'},  {"0-9-", U'-', U'-'},     {"", U'a', std::nullopt},       {"あ-ん", U'か', U'か'},
        {"z-a", U'm', U'm'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Restrict(QString::fromUtf8(c.spec)).admit(c.typed), c.admitted)
            << c.spec << " typed " << static_cast<std::uint32_t>(c.typed);
    EXPECT_TRUE(Restrict().allows(U'x'));
}

TEST(TextEditModel, TypingObeysMaxCharsAndRestrict) {
    TextEditModel model;
    model.setMaxChars(5);
    model.setRestrict(Restrict(QStringLiteral("a-z ")));
    EXPECT_TRUE(model.type(QStringLiteral("ab1c")));
    EXPECT_EQ(model.plainText(), QStringLiteral("abc"));
    EXPECT_TRUE(model.type(QStringLiteral("DEFG")));
    EXPECT_EQ(model.plainText(), QStringLiteral("abcde")) << "cut at maxChars";
    EXPECT_FALSE(model.type(QStringLiteral("x")));
    model.setSelection(1, 4);
    EXPECT_EQ(model.selectedText(), QStringLiteral("bcd"));
    EXPECT_TRUE(model.type(QStringLiteral("xyzw")));
    EXPECT_EQ(model.plainText(), QStringLiteral("axyze")) << "a selection's room counts";
    EXPECT_EQ(model.caret(), 4);
    EXPECT_FALSE(model.type(QStringLiteral("123")));
    EXPECT_EQ(model.plainText(), QStringLiteral("axyze"));
}

TEST(TextEditModel, DeletingAndCaret) {
    TextEditModel model;
    model.setText(FormattedText(QStringLiteral("a😀b"), TextFormat::defaults()));
    EXPECT_EQ(model.caret(), 0) << "new text leaves the caret where it was";
    model.moveCaret(3, false);
    EXPECT_TRUE(model.deleteBackward());
    EXPECT_EQ(model.plainText(), QStringLiteral("ab")) << "a surrogate pair goes whole";
    EXPECT_EQ(model.caret(), 1);
    EXPECT_TRUE(model.deleteForward());
    EXPECT_EQ(model.plainText(), QStringLiteral("a"));
    EXPECT_FALSE(model.deleteForward());
    model.moveCaret(0, false);
    EXPECT_FALSE(model.deleteBackward());
    model.moveCaret(-3, false);
    EXPECT_EQ(model.caret(), 0);
    model.moveCaret(99, true);
    EXPECT_EQ(model.selectionStart(), 0);
    EXPECT_EQ(model.selectionEnd(), 1);
    EXPECT_TRUE(model.deleteBackward());
    EXPECT_TRUE(model.plainText().isEmpty());
}

TEST(TextEditModel, ScriptEditsIgnoreLimitsAndKeepFormats) {
    TextFormat red = TextFormat::defaults();
    red.color = swf::Rgba{255, 0, 0, 255};
    TextEditModel model(FormattedText(QStringLiteral("hello"), red));
    model.setMaxChars(3);
    model.setRestrict(Restrict(QStringLiteral("0-9")));
    const auto before = model.revision();
    model.replaceText(1, 4, QStringLiteral("ELLLLL"));
    EXPECT_EQ(model.plainText(), QStringLiteral("hELLLLLo"));
    EXPECT_EQ(model.text().formatAt(2).color, red.color);
    EXPECT_GT(model.revision(), before);
    model.setSelection(0, 1);
    model.replaceSelection(QStringLiteral("J"));
    EXPECT_EQ(model.plainText(), QStringLiteral("JELLLLLo"));
    EXPECT_EQ(model.text().runs().size(), 1u);
}

TEST(TextEditModel, PasswordMask) { EXPECT_EQ(TextEditModel::masked(QStringLiteral("abc")), QStringLiteral("***")); }

// Scripts that set the text keep the selection where it was, cut to the new text's length;
// selecting everything spans the text whatever it holds.
TEST(TextEditModel, NewTextKeepsTheSelectionWithinIt) {
    TextEditModel model(FormattedText(QStringLiteral("abcdef"), TextFormat::defaults()));
    model.setSelection(2, 5);
    model.setText(FormattedText(QStringLiteral("vwxyz!"), TextFormat::defaults()));
    EXPECT_EQ(model.anchor(), 2);
    EXPECT_EQ(model.caret(), 5);
    model.setText(FormattedText(QStringLiteral("xyz"), TextFormat::defaults()));
    EXPECT_EQ(model.anchor(), 2);
    EXPECT_EQ(model.caret(), 3);
    model.selectAll();
    EXPECT_EQ(model.selectedText(), QStringLiteral("xyz"));
    model.replaceSelection(QStringLiteral("|"));
    model.setText(FormattedText(QStringLiteral("text"), TextFormat::defaults()));
    model.replaceSelection(QStringLiteral("|"));
    EXPECT_EQ(model.plainText(), QStringLiteral("t|ext"));
}

}  // namespace
