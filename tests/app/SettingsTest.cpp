#include <gtest/gtest.h>
#include <QDir>

#include "TempFolder.h"
#include "app/Module1.h"
#include "app/Settings.h"

using namespace rv;

namespace {

Settings make(QString skin, int anim, QString folder, int mode, int level, int w, int h, int skip) {
    return Settings{std::move(skin), anim, std::move(folder), mode, level, w, h, skip};
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<Settings> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseSettings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSettings, ReadsFieldsByTheFileRules) {
    const ParseCase& c = GetParam();
    const auto read = parseSettings(QString::fromUtf8(c.text));
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
        EXPECT_EQ(*read, *c.expected);
    }
}

const Settings Typical = make("Default", 0, "/home/u/", 0, 0, 8500, 7000, 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSettings,
    ::testing::Values(
        ParseCase{"OneLine", "Default,0,/home/u/,0,0,8500,7000,1\r\n", Typical},
        ParseCase{"NoLineEnd", "Default,0,/home/u/,0,0,8500,7000,1", Typical},
        ParseCase{"TwoLinesCrLf", "Default,0,/home/u/\r\n0,0,8500,7000,1\r\n", Typical},
        ParseCase{"TwoLinesLf", "Default,0,/home/u/,0,0\n8500,7000,1\n", Typical},
        ParseCase{"TwoLinesLoneCr", "Default\r0,/home/u/,0,0,8500,7000,1", Typical},
        ParseCase{"LeadingSpacesSkipped", "  Default,  0,  /home/u/, 0,0,8500,7000,   1\r\n", Typical},
        ParseCase{"QuotedFieldsHoldCommas", "\"Blue, dark\",2,\"/m/a,b/\",1,-1,9000,6000,0\r\n",
                  make("Blue, dark", 2, "/m/a,b/", 1, -1, 9000, 6000, 0)},
        ParseCase{"DoubledQuoteInQuotes", "\"say \"\"hi\"\"\",0,\"\"\"\",0,0,1,2,3",
                  make("say \"hi\"", 0, "\"", 0, 0, 1, 2, 3)},
        ParseCase{"UnclosedQuoteRunsToTheEnd", "A,0,/x/,0,0,1,2,\"3,4", make("A", 0, "/x/", 0, 0, 1, 2, 0)},
        ParseCase{"QuotedNumber", "Default,\"1\",/x/,2,51,1,2,\"0\"", make("Default", 1, "/x/", 2, 51, 1, 2, 0)},
        ParseCase{"TextInNumberFieldIsZero", "Default,abc,/x/,two,3x,8500,7000,1",
                  make("Default", 0, "/x/", 0, 0, 8500, 7000, 1)},
        ParseCase{"EmptyFields", ",,,,,,,\r\n", make("", 0, "", 0, 0, 0, 0, 0)},
        ParseCase{"NegativeLevel", "Default,0,/x/,0,-1,8500,7000,1", make("Default", 0, "/x/", 0, -1, 8500, 7000, 1)},
        ParseCase{"ExtraFieldsAndLinesIgnored", "A,1,/x/,2,3,4,5,6,7,8\r\nmore,lines\r\n",
                  make("A", 1, "/x/", 2, 3, 4, 5, 6)},
        // A comma in the folder shifts every later field by one.
        ParseCase{"CommaInFolder", "Default,0,/a,b/,0,0,8500,7000,1\r\n",
                  make("Default", 0, "/a", 0, 0, 0, 8500, 7000)},
        ParseCase{"Empty", "", std::nullopt},
        ParseCase{"SevenFields", "Default,0,/home/u/,0,0,8500,7000\r\n", std::nullopt},
        ParseCase{"SevenFieldsAndComma", "Default,0,/home/u/,0,0,8500,7000,", std::nullopt}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

TEST(SettingsLine, WritesEightFieldsWithCrLf) {
    EXPECT_EQ(settingsLine(make("Default", 0, "/home/u/", 0, -1, 8500, 7000, 1)),
              QByteArray("Default,0,/home/u/,0,-1,8500,7000,1\r\n"));
    // A text the reader would split or trim is quoted, a quote inside doubled; others stand as they are.
    EXPECT_EQ(settingsLine(make("a,b", 2, "\"q\"/", 1, 51, -3, 0, 0)),
              QByteArray("\"a,b\",2,\"\"\"q\"\"/\",1,51,-3,0,0\r\n"));
    EXPECT_EQ(settingsLine(make("Blue ", 0, "/my q\"uote/", 0, 0, 1, 1, 1)),
              QByteArray("\"Blue \",0,/my q\"uote/,0,0,1,1,1\r\n"));
}

// Whatever the texts hold, the line the program writes reads back as the settings it was made of.
TEST(SettingsLine, EveryWrittenLineReadsBackTheSame) {
    const QString texts[] = {
        "/home/u/Clips, old/", "Blue ",           " Blue", "  ",    "\"", "\"quoted\"",          "a\"\"b",
        "/line\nbreak/",       "/cr\rand\r\nlf/", ",",     "\",\"", "",   "/ホーム/映画, 古い/",
    };
    for (const QString& text : texts) {
        const Settings written = make(text, 1, text, 2, -1, 9000, 6000, 0);
        const auto read = parseSettings(QString::fromLocal8Bit(settingsLine(written)));
        ASSERT_TRUE(read) << text.toStdString();
        EXPECT_EQ(*read, written) << text.toStdString();
    }
}

class SettingsFile : public ::testing::Test {
protected:
    test::TempFolder folder;
    Module1 m;
    void SetUp() override { m.AppFolder = folder.path(); }
    QByteArray defaultLine() const {
        return "Default,0," + (QDir::homePath() + "/").toLocal8Bit() + ",0,0,8500,7000,1\r\n";
    }
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndWritesThem) {
    LoadSettings(m);
    EXPECT_EQ(m.Settings, defaultSettings());
    EXPECT_EQ(folder.read("RV36.ini"), defaultLine());
}

TEST_F(SettingsFile, UnreadableFileIsReplacedByDefaults) {
    for (const QByteArray& content : {QByteArray(""), QByteArray("Blue,1,/x/,2,3,4,5\r\n")}) {
        folder.write("RV36.ini", content);
        m.Settings = {};
        LoadSettings(m);
        EXPECT_EQ(m.Settings, defaultSettings());
        EXPECT_EQ(folder.read("RV36.ini"), defaultLine());
    }
}

TEST_F(SettingsFile, HandWrittenFileIsReadAndWrittenBackInOwnFormat) {
    folder.write("RV36.ini", "\"Blue\", 1,\"/movies/\",2\r\n-1,9000,6000,  0\r\nextra\r\n");
    LoadSettings(m);
    EXPECT_EQ(m.Settings, make("Blue", 1, "/movies/", 2, -1, 9000, 6000, 0));
    // Reading leaves a readable file as it is.
    EXPECT_EQ(folder.read("RV36.ini"), QByteArray("\"Blue\", 1,\"/movies/\",2\r\n-1,9000,6000,  0\r\nextra\r\n"));
    ASSERT_TRUE(SaveSettings(m));
    EXPECT_EQ(folder.read("RV36.ini"), QByteArray("Blue,1,/movies/,2,-1,9000,6000,0\r\n"));
}

TEST_F(SettingsFile, NonAsciiTextRoundTrips) {
    m.Settings = defaultSettings();
    m.Settings.LastFolder = QStringLiteral("/ホーム/映画/");
    ASSERT_TRUE(SaveSettings(m));
    Module1 again;
    again.AppFolder = m.AppFolder;
    LoadSettings(again);
    EXPECT_EQ(again.Settings, m.Settings);
}

TEST_F(SettingsFile, UnwritableFolderKeepsDefaultsInMemory) {
    m.AppFolder = folder.path() + "missing/";
    LoadSettings(m);
    EXPECT_EQ(m.Settings, defaultSettings());
    EXPECT_FALSE(SaveSettings(m));
}

}  // namespace

namespace {

TEST(BackgroundColor, IsFiveTimesTheLevelAndNeverOverflows) {
    const struct {
        std::int32_t level;
        std::int32_t color;
    } cases[] = {{-1, -5}, {0, 0}, {51, 255}, {1000000000, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(backgroundColorFor(c.level), c.color) << c.level;
}

}  // namespace
