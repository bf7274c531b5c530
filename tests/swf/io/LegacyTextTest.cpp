// Old movies' strings under a Western and a Japanese locale: the code page, Shift-JIS that must
// be recognised under any locale, and Western text that must not be taken for it.
#include "swf/io/ByteReader.h"
#include "swf/io/LegacyText.h"

#include <gtest/gtest.h>
#include <QStringEncoder>
#include <vector>

#include "ScopedEnv.h"

namespace {

using swf::LegacyCodePage;

std::vector<std::uint8_t> bytesOf(const QByteArray& b) { return {b.begin(), b.end()}; }

std::vector<std::uint8_t> shiftJis(const QString& text) {
    QStringEncoder encoder("windows-31j");
    return bytesOf(encoder.encode(text));
}

std::vector<std::uint8_t> windows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    return bytesOf(encoder.encode(text));
}

struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    QString western;   // read under a Western locale
    QString japanese;  // read under a Japanese locale
};

TEST(LegacyText, DecodesPerCodePage) {
    const QString hello = QStringLiteral("こんにちは、世界");
    const QString kanji = QStringLiteral("漢");
    const QString kana = QStringLiteral("ｱｲｳ");
    const QString apostrophe = QStringLiteral("It’s fine");
    const QString portuguese = QStringLiteral("ações e opções");
    const QString french = QStringLiteral("Ça coûte déjà «cher»");
    const Case cases[] = {
        {"ascii", bytesOf("Score: 10"), "Score: 10", "Score: 10"},
        {"utf-8 from late tools", bytesOf(QStringLiteral("日本語").toUtf8()), "日本語", "日本語"},
        {"Japanese sentence", shiftJis(hello), hello, hello},
        {"one kanji, both bytes high", shiftJis(kanji), kanji, kanji},
        {"half-width kana alone reads as Western", shiftJis(kana), QStringLiteral("±²³"), kana},
        {"curly apostrophe before a letter", windows1252(apostrophe), apostrophe, QStringLiteral("It痴 fine")},
        // Valid Shift-JIS too: a Japanese locale reads it so, as the player there does.
        {"Portuguese", windows1252(portuguese), portuguese, QStringLiteral("a鋏es e op鋏es")},
        {"French", windows1252(french), french, french},
        {"dangling lead byte", bytesOf("\xE9t\xE9"), QStringLiteral("été"), QStringLiteral("été")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swf::decodeLegacyText(c.bytes, LegacyCodePage::Windows1252), c.western) << c.what;
        EXPECT_EQ(swf::decodeLegacyText(c.bytes, LegacyCodePage::ShiftJis), c.japanese) << c.what;
    }
}

TEST(LegacyText, LocaleChoosesTheCodePage) {
    struct LocaleCase {
        const char* lcAll;
        const char* lang;
        LegacyCodePage expected;
    };
    const LocaleCase cases[] = {
        {"", "ja_JP.UTF-8", LegacyCodePage::ShiftJis},
        {"", "C.UTF-8", LegacyCodePage::Windows1252},
        {"ja_JP.eucJP", "C.UTF-8", LegacyCodePage::ShiftJis},
        {"en_US.UTF-8", "ja_JP.UTF-8", LegacyCodePage::Windows1252},
        {"", "", LegacyCodePage::Windows1252},
    };
    for (const LocaleCase& c : cases) {
        rv::test::ScopedEnv lcAll("LC_ALL", c.lcAll);
        rv::test::ScopedEnv lcType("LC_CTYPE", "");
        rv::test::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(swf::localeCodePage(), c.expected) << c.lcAll << " / " << c.lang;
    }
}

// Every parser reads strings through ByteReader, so old movies' labels, names and texts all
// take the code page; version 6 and later are UTF-8 whatever the locale.
TEST(LegacyText, ByteReaderStringsFollowTheMovieVersion) {
    std::vector<std::uint8_t> bytes = shiftJis(QStringLiteral("次へ"));
    bytes.push_back(0);
    struct Reset {
        ~Reset() { swf::setLegacyCodePage(std::nullopt); }
    } reset;
    for (const LegacyCodePage page : {LegacyCodePage::Windows1252, LegacyCodePage::ShiftJis}) {
        swf::setLegacyCodePage(page);
        swf::ByteReader old(bytes);
        EXPECT_EQ(old.string(5).value(), QStringLiteral("次へ"));
        swf::ByteReader modern(bytes);
        EXPECT_NE(modern.string(6).value(), QStringLiteral("次へ"));
    }
}

}  // namespace

namespace {

// Run under a Western and a Japanese locale by ctest: old movies' Japanese reads right either way.
TEST(LegacyText, FollowsTheLocaleItRunsUnder) {
    EXPECT_EQ(swf::legacyCodePage(), swf::localeCodePage());
    std::vector<std::uint8_t> bytes = shiftJis(QStringLiteral("ようこそ"));
    bytes.push_back(0);
    swf::ByteReader reader(bytes);
    EXPECT_EQ(reader.string(5).value(), QStringLiteral("ようこそ"));
}

}  // namespace
