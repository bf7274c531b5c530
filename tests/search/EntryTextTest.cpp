#include <gtest/gtest.h>

#include "TempFolder.h"
#include "search/EntryText.h"

using namespace rv;

TEST(EntryText, DisplayNameDropsTheLastSevenCharacters) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"movie[1].swf", "movie"},
        {"MOVIE[1].SWF", "MOVIE"},
        {"movie[10].swf", "movie["},  // whatever the seven characters are
        {"[1].swf", ""},
        {"ab.swf", ""},
        {"ムービー[1].swf", "ムービー"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayName(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown)) << c.name;
}

TEST(EntryText, SizeTextIsThousandsGroupedAndPaddedTo15) {
    const struct {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "              1"},         {999, "              1"},
        {1999, "              1"},      {2000, "              2"},
        {999'999, "            999"},   {1'000'000, "          1,000"},
        {1'234'567, "          1,234"}, {1'234'567'890'123, "  1,234,567,890"},
        {-1, "              1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sizeTextOfLength(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(sizeTextOfLength(c.bytes).size(), 15);
    }
}

TEST(EntryText, SizeTextsCompareAsTextInSizeOrder) {
    EXPECT_TRUE(textLess(sizeTextOfLength(999'000), sizeTextOfLength(1'000'000)));
    EXPECT_TRUE(textLess(sizeTextOfLength(9'000), sizeTextOfLength(10'000)));
    EXPECT_FALSE(textLess(sizeTextOfLength(10'000), sizeTextOfLength(9'000)));
}

TEST(EntryText, SizeTextReadsTheFileNowAndShowsAVanishedFileAsOne) {
    test::TempFolder folder;
    folder.write("clip[1].swf", QByteArray(2500, 'x'));
    EXPECT_EQ(SizeText(folder.path() + "clip[1].swf"), "              2");
    EXPECT_EQ(SizeText(folder.path() + "gone[1].swf"), "              1");
}

TEST(EntryText, FoundCountText) {
    EXPECT_EQ(foundCountText(12), QString::fromUtf8("12 個のファイルが検索されました。"));
    EXPECT_EQ(foundCountText(0), QString::fromUtf8("ファイルが見つかりませんでした。"));
    EXPECT_EQ(foundCountText(0, false), QString::fromUtf8("0 個のファイルが検索されました。"));
}

TEST(EntryText, FilterSearchesTheNameLessItsExtensionInUpperCase) {
    const struct {
        const char* name;
        const char* filter;
        bool matches;
    } cases[] = {
        {"movie[1].swf", "MOVIE", true},    {"MOVIE[1].SWF", "MOVIE", true}, {"mymovie[1].swf", "MOVIE", true},
        {"clip[1].swf", "MOVIE", false},    {"clip[1].swf", "[1", true},  // the cache's counter takes part
        {"clip[1].swf", ".SWF", false},                                   // the extension does not
        {"a.swf.swf[1].swf", ".SWF", true}, {"clip[1].swf", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.filter)), c.matches)
            << c.name << " / " << c.filter;
}

TEST(EntryText, TextOrderFoldsCaseThenCountsIt) {
    EXPECT_TRUE(textLess("apple", "Banana"));
    EXPECT_TRUE(textLess("Movie", "movie"));
    EXPECT_FALSE(textLess("movie", "Movie"));
    EXPECT_FALSE(textLess("same", "same"));
}
