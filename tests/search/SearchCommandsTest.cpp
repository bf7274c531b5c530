#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SearchFixture.h"
#include "TempFolder.h"
#include "search/CacheScan.h"
#include "search/EntryText.h"

using namespace rv;

namespace {

const QString NoneFound = QStringLiteral("ファイルが見つかりませんでした。");
const QString LimitMessage = QStringLiteral(
    "限度を超える数のFLASHファイルが検索されました。\r\n不要なファイルを削除してもう一度検索してください。");

class SearchCommandsTest : public test::SearchFixture {
protected:
    SearchCommands commands{m, platform, state, link()};

    // Two folders, each scanned in name order; which folder comes first is the file system's choice.
    void buildTwoFolders() {
        tree.addFile("A", "clip[1].swf", 0);
        tree.addFile("A", "movie[1].swf", 1'234'567);
        tree.addFile("B", "movie[1].swf", 2000);
        tree.addFile("B", "Zeta[1].SWF", 999);
        tree.addFile("B", "a.swf");
    }

    QStringList entryNames() const {
        QStringList names;
        for (int i = 0; i < state.EntryCount; ++i) names.append(state.EntryNames[static_cast<std::size_t>(i)]);
        return names;
    }

    void play(const QString& text) {
        select(commands, rowOf(commands, text));
        commands.PlaySelection();
    }
};

TEST_F(SearchCommandsTest, ScanListsRowsSortedByNameWithTheirSizes) {
    buildTwoFolders();
    m.Settings.SkipDuplicateNames = 0;
    commands.ScanCache();
    ASSERT_EQ(state.CacheSubfolders.size(), 2);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"clip", "movie", "movie", "Zeta"}));
    EXPECT_EQ(commands.model().row(0).sizeText, sizeTextOfLength(1));
    EXPECT_EQ(commands.model().row(3).sizeText, sizeTextOfLength(1));
    EXPECT_EQ(commands.statusText(), QStringLiteral("4 個のファイルが検索されました。"));
    EXPECT_EQ(state.EntryCount, 4);
    // The entry table keeps scan order: folder by folder, each in name order.
    const bool aFirst = state.CacheSubfolders[0] == tree.subfolder("A");
    EXPECT_EQ(entryNames(), aFirst ? QStringList({"clip[1].swf", "movie[1].swf", "movie[1].swf", "Zeta[1].SWF"})
                                   : QStringList({"movie[1].swf", "Zeta[1].SWF", "clip[1].swf", "movie[1].swf"}));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.yields, 1);
    EXPECT_EQ(platform.hourglassChanges, std::vector<bool>({true, false}));
}

TEST_F(SearchCommandsTest, DuplicateRuleListsARepeatedNameOnce) {
    buildTwoFolders();
    commands.ScanCache();
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"clip", "movie", "Zeta"}));
    EXPECT_EQ(state.EntryCount, 3);
}

TEST_F(SearchCommandsTest, EmptyCacheFindsNothingAndStillBeeps) {
    commands.ScanCache();
    EXPECT_EQ(commands.model().rowCount(), 0);
    EXPECT_EQ(commands.statusText(), NoneFound);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(state.EntryCount, 0);
}

TEST_F(SearchCommandsTest, LimitKeepsTheFirst5000InScanOrderAndSaysSo) {
    for (const int files : {5000, 6000}) {
        test::SearchFixture::SetUp();
        test::CacheTree cache;
        platform.registry[{ShellFoldersKey, "Cache"}] = cache.cacheFolder();
        platform.messages.clear();
        for (int i = 0; i < files; ++i) cache.addFile("X", QString("m%1[1].swf").arg(i, 4, 10, QChar('0')), 0);
        commands.ScanCache();
        ASSERT_EQ(commands.model().rowCount(), ScanRowLimit) << files;
        EXPECT_EQ(commands.model().row(0).text, "m0000");
        EXPECT_EQ(commands.model().row(ScanRowLimit - 1).text, "m4999");
        EXPECT_EQ(state.EntryCount, ScanRowLimit);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, LimitMessage);
        EXPECT_EQ(platform.messages[0].title, "REEL VORTEX");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    }
}

TEST_F(SearchCommandsTest, ScanResumesTheMainMovieOnlyWhenPlaying) {
    for (const bool playing : {false, true}) {
        Flash.setMovie("/movies/intro.swf");
        m.IsPlaying = playing;
        commands.ScanCache();
        EXPECT_EQ(Flash.isRunning(), playing);
    }
}

TEST_F(SearchCommandsTest, FilterListsMatchingEntriesInScanOrder) {
    tree.addFile("A", "movie[1].swf");
    tree.addFile("A", "MOVIE[2].SWF");
    tree.addFile("A", "mymovie[1].swf");
    tree.addFile("A", "clip[2].swf");
    tree.addFile("A", "b.swf.x[1].swf");
    m.Settings.SkipDuplicateNames = 0;
    commands.ScanCache();
    const struct {
        const char* filter;
        QStringList rows;
    } cases[] = {
        {"movie", {"movie", "MOVIE", "mymovie"}},
        {"[1", {"b.swf.x", "movie", "mymovie"}},
        {"[2", {"clip", "MOVIE"}},
        {".swf", {"b.swf.x"}},
        {"zzz", {}},
        {"", {"b.swf.x", "clip", "movie", "MOVIE", "mymovie"}},
    };
    for (const auto& c : cases) {
        commands.ApplyFilter(c.filter);
        EXPECT_EQ(rowTexts(commands.model()), c.rows) << c.filter;
        EXPECT_EQ(commands.statusText(), c.rows.isEmpty() ? NoneFound : foundCountText(c.rows.size())) << c.filter;
    }
}

TEST_F(SearchCommandsTest, EmptyFilterListsEveryEntryInScanOrderNotNameOrder) {
    tree.addFile("A", "aa[1].swf");
    tree.addFile("A", "zz[1].swf");
    tree.addFile("B", "mm[1].swf");
    commands.ScanCache();
    ASSERT_EQ(rowTexts(commands.model()), QStringList({"aa", "mm", "zz"}));
    commands.ApplyFilter("");
    const bool aFirst = state.CacheSubfolders[0] == tree.subfolder("A");
    EXPECT_EQ(rowTexts(commands.model()), aFirst ? QStringList({"aa", "zz", "mm"}) : QStringList({"mm", "aa", "zz"}));
}

TEST_F(SearchCommandsTest, FilterReadsSizesAgainAndDisablesEntryCommands) {
    const QString path = tree.addFile("A", "movie[1].swf", 1000);
    commands.ScanCache();
    play("movie");
    ASSERT_TRUE(commands.entryCommandsEnabled());
    QFile(path).resize(5000);
    commands.ApplyFilter("");
    EXPECT_EQ(commands.model().row(0).sizeText, sizeTextOfLength(5000));
    EXPECT_FALSE(commands.entryCommandsEnabled());
}

TEST_F(SearchCommandsTest, PlayLoadsTheFileInTheMainWindowOnce) {
    const QString path = tree.addFile("A", "movie[1].swf");
    commands.ScanCache();
    m.CurrentMovie = "/movies/intro.swf";
    m.IsPlaying = false;
    m.Bookmarks = {10, 20, 30, 40, 50};
    Flash.setVisible(false);

    commands.PlaySelection();  // nothing selected
    EXPECT_EQ(Flash.movie(), "");

    play("movie");
    EXPECT_EQ(Flash.movie(), path);
    EXPECT_TRUE(Flash.isRunning());
    EXPECT_FALSE(Flash.isHidden());
    EXPECT_EQ(m.MovieTitle, "movie");
    EXPECT_EQ(captions, QStringList({"movie"}));
    EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
    EXPECT_TRUE(commands.entryCommandsEnabled());
    EXPECT_EQ(m.CurrentMovie, "/movies/intro.swf");
    EXPECT_FALSE(m.IsPlaying);

    Flash.stop();
    m.Bookmarks[0] = 7;
    commands.PlaySelection();  // the same row again
    EXPECT_FALSE(Flash.isRunning());
    EXPECT_EQ(m.Bookmarks[0], 7);
    EXPECT_EQ(captions.size(), 1);
}

TEST_F(SearchCommandsTest, AfterAFilterOnlyAnotherRowEnablesTheCommands) {
    tree.addFile("A", "clip[1].swf");
    tree.addFile("A", "movie[1].swf");
    commands.ScanCache();
    play("movie");
    commands.ApplyFilter("");
    play("movie");
    EXPECT_FALSE(commands.entryCommandsEnabled());
    play("clip");
    EXPECT_TRUE(commands.entryCommandsEnabled());
}

// Rows of the same name stand each for their own file: play, save and delete act on exactly the
// file of the chosen row, also when a filter has left only the second of them.
TEST_F(SearchCommandsTest, RowsWithTheSameTextEachActOnTheirOwnFile) {
    const QString first = tree.addFile("A", "movie[1].swf", 1000);
    const QString second = tree.addFile("A", "movie[2].swf", 9000);
    m.Settings.SkipDuplicateNames = 0;
    commands.ScanCache();
    ASSERT_EQ(rowTexts(commands.model()), QStringList({"movie", "movie"}));
    commands.ApplyFilter("[2");
    ASSERT_EQ(commands.model().rowCount(), 1);
    play("movie");
    EXPECT_EQ(Flash.movie(), second);

    const test::TempFolder out;
    platform.saveAnswers.push_back(out.path() + "copy");
    commands.SaveSelection();
    EXPECT_EQ(out.read("copy").size(), 9000);

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));

    // Back to the whole list: the row left is the first file's, and choosing it plays that file
    // although the row played last had the same text.
    commands.ApplyFilter("");
    ASSERT_EQ(commands.model().rowCount(), 1);
    play("movie");
    EXPECT_EQ(Flash.movie(), first);
    EXPECT_TRUE(commands.entryCommandsEnabled());
}

// Two folders, rows of one name: each row plays its own folder's file.
TEST_F(SearchCommandsTest, SameNameInTwoFoldersPlaysEachFolderFile) {
    tree.addFile("A", "movie[1].swf");
    tree.addFile("B", "movie[1].swf");
    m.Settings.SkipDuplicateNames = 0;
    commands.ScanCache();
    for (int row : {1, 0}) {
        select(commands, row);
        commands.PlaySelection();
        EXPECT_EQ(Flash.movie(), state.CacheSubfolders[row] + "/movie[1].swf");
    }
}

// A file that cannot be removed keeps its row and entry, and the user is told so; a file that is
// already gone is not reported, and its row goes as the user asked.
TEST_F(SearchCommandsTest, DeleteOfAFileThatCannotBeRemovedKeepsItsRowAndSaysSo) {
    const QString blocked = tree.addFile("A", "blocked[1].swf");
    const QString gone = tree.addFile("A", "gone[1].swf");
    tree.addFile("A", "movie[1].swf");
    commands.ScanCache();
    // A folder with something in it stands at the path: no user can remove it as a file.
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));
    ASSERT_TRUE(QFile::remove(gone));

    play("blocked");
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, blocked + QStringLiteral(" を削除できませんでした。"));
    EXPECT_EQ(platform.messages[1].icon, MessageIcon::Warning);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"blocked", "gone", "movie"}));
    EXPECT_TRUE(commands.entryCommandsEnabled());

    play("gone");
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_EQ(platform.messages.size(), 3u) << "only the question";
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"blocked", "movie"}));
    commands.ApplyFilter("");
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"blocked", "movie"}));
}

TEST_F(SearchCommandsTest, NamesDifferingInCaseEachActOnTheirOwnFile) {
    const QString upper = tree.addFile("A", "Movie[1].swf");  // scanned first
    const QString lower = tree.addFile("A", "movie[1].swf");
    commands.ScanCache();
    ASSERT_EQ(rowTexts(commands.model()), QStringList({"Movie", "movie"}));
    play("movie");
    EXPECT_EQ(Flash.movie(), lower);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_TRUE(QFileInfo::exists(upper));
    EXPECT_FALSE(QFileInfo::exists(lower));
}

TEST_F(SearchCommandsTest, SaveCopiesToExactlyTheChosenPathAndRemembersItsFolder) {
    const QString path = tree.addFile("A", "clip[1].swf", 1234);
    commands.ScanCache();
    play("clip");
    const test::TempFolder out;
    out.write("clip.swf", "old");
    platform.saveAnswers.push_back(out.path() + "clip.swf");
    commands.SaveSelection();
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].initialName, "/movies/clip");
    EXPECT_EQ(platform.saveRequests[0].title, "REEL VORTEX");
    EXPECT_EQ(platform.saveRequests[0].filter, "Shockwave Flash (*.swf);;All Files (*)");
    EXPECT_EQ(out.read("clip.swf").size(), 1234);  // replaced
    EXPECT_EQ(m.Settings.LastFolder, out.path());

    platform.saveAnswers.push_back(out.path() + "noext");
    commands.SaveSelection();
    EXPECT_TRUE(out.exists("noext"));
    EXPECT_FALSE(out.exists("noext.swf"));

    commands.SaveSelection();  // cancelled
    EXPECT_EQ(platform.saveRequests.back().initialName, out.path() + "clip");
    EXPECT_EQ(m.Settings.LastFolder, out.path());

    platform.saveAnswers.push_back(path);  // onto the cached file itself
    commands.SaveSelection();
    EXPECT_EQ(QFileInfo(path).size(), 1234);
}

TEST_F(SearchCommandsTest, SaveWithoutASelectedRowAsksNothing) {
    tree.addFile("A", "clip[1].swf");
    commands.ScanCache();
    commands.SaveSelection();
    EXPECT_TRUE(platform.saveRequests.empty());
}

TEST_F(SearchCommandsTest, DeleteAsksThenRemovesFileEntryAndRow) {
    const QString clip = tree.addFile("A", "clip[1].swf");
    const QString movie = tree.addFile("A", "movie[1].swf");
    commands.ScanCache();
    play("movie");
    Flash.setMovie("/movies/other.swf");

    platform.messageAnswers.push_back(MessageAnswer::No);
    commands.subDelete();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("movie を削除しますか？\r\n削除されたファイルは元に戻せません。"));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(QFileInfo::exists(movie));
    EXPECT_EQ(commands.model().rowCount(), 2);
    EXPECT_EQ(Flash.movie(), "/movies/other.swf");

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_FALSE(QFileInfo::exists(movie));
    EXPECT_TRUE(QFileInfo::exists(clip));
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"clip"}));
    EXPECT_EQ(Flash.movie(), "");
    EXPECT_FALSE(commands.entryCommandsEnabled());
    EXPECT_EQ(commands.statusText(), QStringLiteral("1 個のファイルが検索されました。"));
    EXPECT_EQ(m.MovieTitle, "movie");
    EXPECT_EQ(state.EntryCount, 2);

    commands.ApplyFilter("");
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"clip"}));

    select(commands, 0);
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_EQ(commands.statusText(), QStringLiteral("0 個のファイルが検索されました。"));
}

TEST_F(SearchCommandsTest, SaveAndDeleteActOnTheSelectedRowNotOnAnEarlierPlay) {
    const QString clip = tree.addFile("A", "clip[1].swf", 1000);
    const QString movie = tree.addFile("A", "movie[1].swf", 2000);
    commands.ScanCache();
    play("movie");
    select(commands, rowOf(commands, "clip"));  // selected without a play, as a right click does
    const test::TempFolder out;
    platform.saveAnswers.push_back(out.path() + "copy");
    commands.SaveSelection();
    EXPECT_EQ(out.read("copy").size(), 1000);

    platform.messageAnswers.push_back(MessageAnswer::Yes);
    commands.subDelete();
    EXPECT_TRUE(platform.messages.back().text.startsWith("clip "));
    EXPECT_FALSE(QFileInfo::exists(clip));
    EXPECT_TRUE(QFileInfo::exists(movie));
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"movie"}));
}

TEST_F(SearchCommandsTest, DeleteWithoutASelectedRowAsksNothing) {
    tree.addFile("A", "clip[1].swf");
    commands.ScanCache();
    commands.subDelete();
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SearchCommandsTest, ColumnSortsAlternateAscendingAndDescending) {
    tree.addFile("A", "big[1].swf", 1'000'000);
    tree.addFile("A", "mid[1].swf", 999'999);
    tree.addFile("A", "small[1].swf", 10);
    commands.ScanCache();
    commands.SortByColumn(2);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"small", "mid", "big"}));
    commands.SortByColumn(2);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"big", "mid", "small"}));
    commands.SortByColumn(1);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"big", "mid", "small"}));
    commands.SortByColumn(1);
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"small", "mid", "big"}));
    EXPECT_EQ(state.NextSortOrder, 0);
}

TEST_F(SearchCommandsTest, SortKeepsTheSelectedRowAndAppliesToAListRebuiltDuringItsYield) {
    tree.addFile("A", "aa[1].swf", 3000);
    tree.addFile("A", "bb[1].swf", 2000);
    tree.addFile("A", "cc[1].swf", 1000);
    commands.ScanCache();
    select(commands, 0);
    commands.SortByColumn(2);
    ASSERT_EQ(commands.selection().selectedRows().size(), 1);
    EXPECT_EQ(commands.selection().selectedRows()[0].row(), 2);

    platform.atYield(1, [&] { commands.ApplyFilter("b"); });
    commands.SortByColumn(1);  // descending now
    EXPECT_EQ(rowTexts(commands.model()), QStringList({"bb"}));
}

}  // namespace
