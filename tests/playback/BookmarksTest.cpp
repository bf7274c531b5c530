#include <gtest/gtest.h>

#include "FakeMainWindowView.h"
#include "FakeMovie.h"
#include "app/Module1.h"
#include "playback/Bookmarks.h"

using namespace rv;

namespace {

class BookmarksTest : public ::testing::Test {
protected:
    Module1 m;
    test::FakeMovie flash;
    test::FakeMainWindowView view;
    void SetUp() override { flash.path = "/movies/intro.swf"; }
};

TEST(BookmarkCaptionTest, DigitIsTheAccessKey) {
    EXPECT_EQ(bookmarkCaption(0), "&1 :");
    EXPECT_EQ(bookmarkCaption(4), "&5 :");
    EXPECT_EQ(bookmarkCaption(0, 120), "&1 : 120");
    EXPECT_EQ(bookmarkCaption(2, 0), "&3 : 0");
    EXPECT_EQ(bookmarkCaption(3, -1), "&4 : -1");
}

TEST_F(BookmarksTest, RecordStoresTheFrameInBothCaptionsAndOverwrites) {
    flash.frame = 120;
    RecordBookmark(m, flash, view, 1);
    EXPECT_EQ(m.Bookmarks[1], 120);
    EXPECT_EQ(view.bookmarkCaptions[1], "&2 : 120");
    flash.frame = 7;
    RecordBookmark(m, flash, view, 1);
    EXPECT_EQ(m.Bookmarks[1], 7);
    EXPECT_EQ(view.bookmarkCaptions[1], "&2 : 7");
}

TEST_F(BookmarksTest, FrameZeroIsShownButCountsAsEmpty) {
    flash.frame = 0;
    m.Bookmarks[0] = 50;
    RecordBookmark(m, flash, view, 0);
    EXPECT_EQ(view.bookmarkCaptions[0], "&1 : 0");
    flash.frame = 33;
    JumpToBookmark(m, flash, 0);
    EXPECT_EQ(flash.frame, 33);
    EXPECT_TRUE(flash.log.isEmpty());
}

TEST_F(BookmarksTest, RecordWithoutAMovieChangesNothing) {
    flash.path.clear();
    flash.frame = 9;
    RecordBookmark(m, flash, view, 2);
    EXPECT_EQ(m.Bookmarks[2], 0);
    EXPECT_EQ(view.bookmarkCaptions[2], "&3 :");
}

TEST_F(BookmarksTest, JumpSetsTheFrameUnboundedAndAppliesThePlayState) {
    m.Bookmarks = {100, 99999, 0, 0, 0};
    m.IsPlaying = true;
    JumpToBookmark(m, flash, 1);
    EXPECT_EQ(flash.log, (QStringList{"FrameNum=99999", "Play"}));
    flash.log.clear();
    m.IsPlaying = false;
    flash.path.clear();  // no movie loaded: the frame is still given to the control
    JumpToBookmark(m, flash, 0);
    EXPECT_EQ(flash.log, (QStringList{"FrameNum=100", "Stop"}));
}

TEST_F(BookmarksTest, SlotsOutsideTheFiveAreIgnored) {
    flash.frame = 5;
    for (int slot : {-1, 5}) {
        RecordBookmark(m, flash, view, slot);
        JumpToBookmark(m, flash, slot);
    }
    EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
    EXPECT_TRUE(flash.log.isEmpty());
}

TEST_F(BookmarksTest, ClearResetsEverySlotAndCaption) {
    for (int slot = 0; slot < 5; ++slot) {
        flash.frame = slot * 10;
        RecordBookmark(m, flash, view, slot);
    }
    ClearBookmarks(m, view);
    EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(view.bookmarkCaptions, (std::array<QString, 5>{"&1 :", "&2 :", "&3 :", "&4 :", "&5 :"}));
}

}  // namespace
