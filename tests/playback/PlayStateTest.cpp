/*
 * Tests for the play-state functions: the window caption and the title taken from a file name,
 * play and stop, opening a movie through the platform's file dialog, and dropping files. Each
 * function works on a shared Module1 and talks to the movie and the main window through fakes. The
 * movie fake logs each call in order, the platform fake records open requests and answers them
 * from a queue, and the view fake holds the caption and the bookmark captions.
 */
#include <gtest/gtest.h>

#include "FakeMainWindowView.h"
#include "FakeMovie.h"
#include "FakePlatform.h"
#include "app/Module1.h"
#include "playback/PlayState.h"

using namespace rv;

namespace {

// Each test gets a fresh Module1 and fresh fakes. SetUp puts "/old/" in LastFolder so a test can
// tell whether an open or a drop changed it.
class PlayStateTest : public ::testing::Test {
protected:
    Module1 m;
    test::FakePlatform platform;
    test::FakeMovie flash;
    test::FakeMainWindowView view;
    void SetUp() override { m.Settings.LastFolder = "/old/"; }
};

TEST(TitleTest, CaptionHasTwoBlanksBeforeTheDotsAndOneAroundTheTitle) {
    EXPECT_EQ(TitleCaption("intro"), QStringLiteral("REEL VORTEX  ..:: intro ::.."));
    EXPECT_EQ(TitleCaption(""), QStringLiteral("REEL VORTEX  ..::  ::.."));
}

// Exactly four characters are cut, with no check for a dot. So "clip.html" keeps its dot, "abc" is
// shorter than four and stays whole, and "movieswf" becomes "movi".
TEST(TitleTest, TitleIsTheFileNameLessItsLastFourCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"intro.swf", "intro"}, {"clip.html", "clip."}, {"abcd", ""}, {"abc", "abc"}, {"", ""}, {"movieswf", "movi"}};
    for (auto [name, title] : cases) EXPECT_EQ(movieTitleFromFileName(name), QString(title)) << name;
}

TEST_F(PlayStateTest, ApplyPlayStateFollowsIsPlaying) {
    m.IsPlaying = true;
    ApplyPlayState(m, flash);
    m.IsPlaying = false;
    ApplyPlayState(m, flash);
    EXPECT_EQ(flash.log, (QStringList{"Play", "Stop"}));
}

TEST_F(PlayStateTest, OpenAsksInTheLastFolderWithTheMovieFilter) {
    OpenMovie(m, platform, flash, view);
    ASSERT_EQ(platform.openRequests.size(), 1u);
    // The folder and the name are joined directly, so LastFolder must keep its trailing slash.
    EXPECT_EQ(platform.openRequests[0].initialName, "/old/FLASH FILE");
    EXPECT_EQ(platform.openRequests[0].filter, "Shockwave Flash (*.swf);;All Files (*)");
}

TEST_F(PlayStateTest, OpenPlaysTheChosenMovieAndRenewsTitleCaptionAndBookmarks) {
    const struct {
        const char* path;
        const char* folder;
        const char* title;
    } cases[] = {
        {"/movies/intro.swf", "/movies/", "intro"},
        {"/web/clip.html", "/web/", "clip."},
        {"/a/abcd", "/a/", ""},
        {"/a/abc", "/a/", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        flash.log.clear();
        // These are reset on every pass, so each case starts stopped, with non-zero bookmarks and
        // a filled third caption.
        m.Bookmarks = {5, 6, 7, 8, 9};
        view.bookmarkCaptions[2] = "&3 : 7";
        m.IsPlaying = false;
        platform.openAnswers.push_back(c.path);
        OpenMovie(m, platform, flash, view);
        EXPECT_EQ(m.Settings.LastFolder, c.folder);
        EXPECT_EQ(m.MovieTitle, c.title);
        EXPECT_EQ(view.caption, TitleCaption(c.title));
        EXPECT_EQ(m.CurrentMovie, c.path);
        EXPECT_TRUE(m.IsPlaying);
        // The order is stop, make visible, unload with an empty path, load the chosen path, play.
        // Every bookmark is zeroed, and the caption "&3 : 7" loses its value.
        EXPECT_EQ(flash.log, (QStringList{"Stop", "Visible=True", "Movie=", QString("Movie=") + c.path, "Play"}));
        EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
        EXPECT_EQ(view.bookmarkCaptions[2], "&3 :");
    }
}

// No answer is queued, so the dialog counts as cancelled, and nothing may change or reach the
// movie.
TEST_F(PlayStateTest, CancelledOpenChangesNothing) {
    m.CurrentMovie = "/movies/a.swf";
    m.MovieTitle = "a";
    m.IsPlaying = true;
    m.Bookmarks = {10, 0, 0, 0, 0};
    view.caption = "before";
    const Module1 before = m;
    OpenMovie(m, platform, flash, view);
    EXPECT_EQ(m.CurrentMovie, before.CurrentMovie);
    EXPECT_EQ(m.MovieTitle, before.MovieTitle);
    EXPECT_EQ(m.Settings, before.Settings);
    EXPECT_EQ(m.Bookmarks, before.Bookmarks);
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_EQ(view.caption, "before");
    EXPECT_TRUE(flash.log.isEmpty());
}

TEST(DropTest, OnlyTheFirstLocalFileCountsAndItMustEndInSwf) {
    auto file = [](const char* path) { return QUrl::fromLocalFile(path); };
    // The suffix check ignores case, and only the first URL counts, so a leading "a.txt" rejects
    // the list even with "b.swf" after it. A URL that is not a local file gives nullopt, and so
    // does an empty list.
    const std::pair<QList<QUrl>, std::optional<QString>> cases[] = {
        {{file("/m/a.swf")}, "/m/a.swf"},
        {{file("/m/a.SWF")}, "/m/a.SWF"},
        {{file("/m/a.Swf"), file("/m/b.txt")}, "/m/a.Swf"},
        {{file("/m/movieswf")}, "/m/movieswf"},
        {{file("/m/x.swf.txt")}, std::nullopt},
        {{file("/m/a.txt"), file("/m/b.swf")}, std::nullopt},
        {{QUrl("https://example.org/a.swf")}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [urls, movie] : cases) EXPECT_EQ(droppedMovie(urls), movie) << urls.size();
}

TEST_F(PlayStateTest, DropAfterOpenKeepsTitleCaptionAndBookmarks) {
    platform.openAnswers.push_back("/movies/a.swf");
    OpenMovie(m, platform, flash, view);
    m.Bookmarks[0] = 42;
    view.bookmarkCaptions[0] = "&1 : 42";
    m.IsPlaying = false;
    flash.log.clear();

    // PlayDroppedMovie takes its path from CurrentMovie, so the path is set first. It renews
    // LastFolder but leaves the title, caption and bookmarks from the earlier open.
    m.CurrentMovie = "/other/b.swf";
    PlayDroppedMovie(m, flash);
    EXPECT_EQ(view.caption, TitleCaption("a"));
    EXPECT_EQ(m.MovieTitle, "a");
    EXPECT_EQ(m.Bookmarks[0], 42);
    EXPECT_EQ(view.bookmarkCaptions[0], "&1 : 42");
    EXPECT_EQ(m.Settings.LastFolder, "/other/");
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_EQ(flash.log, (QStringList{"Stop", "Visible=True", "Movie=", "Movie=/other/b.swf", "Play"}));
}

TEST_F(PlayStateTest, DroppedMovieWithoutFolderKeepsLastFolder) {
    // A bare name holds no folder part, so LastFolder stays "/old/".
    m.CurrentMovie = "b.swf";
    PlayDroppedMovie(m, flash);
    EXPECT_EQ(m.Settings.LastFolder, "/old/");
    EXPECT_EQ(flash.path, "b.swf");
}

}  // namespace
