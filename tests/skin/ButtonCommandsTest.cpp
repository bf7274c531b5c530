#include <gtest/gtest.h>

#include <limits>

#include "FakeMainWindowView.h"
#include "FakeMovie.h"
#include "FakePlatform.h"
#include "app/Module1.h"
#include "skin/ButtonCommands.h"

using namespace rv;

namespace {

class ButtonCommandsTest : public ::testing::Test {
protected:
    Module1 m;
    test::FakePlatform platform;
    test::FakeMovie flash;
    test::FakeMainWindowView view;
    ButtonCommands commands{m, platform, flash, view};

    void SetUp() override {
        m.CurrentMovie = "/movies/intro.swf";
        flash.path = m.CurrentMovie;
    }
    // A left release arriving during the yield numbered `yieldNumber` from now.
    void releaseAtYield(int yieldNumber) {
        platform.atYield(yieldNumber, [this] { commands.release(Qt::LeftButton); });
    }
    void holdScrub(std::int32_t button) {
        m.HoverButton = button;
        commands.press(Qt::LeftButton, QPoint(300, 400));
    }
};

TEST(ScrubStepTest, TwoUpToEightyFramesElseOneEightieth) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 2},   {1, 2},   {80, 2},  {81, 1},
                                                           {159, 1}, {160, 2}, {240, 3}, {-7, 2}};
    for (auto [total, step] : cases) EXPECT_EQ(scrubStep(total), step) << total;
}

struct ReleaseCase {
    std::int32_t button;
    bool wasPlaying;
    QStringList log;
    bool isPlaying;
    std::vector<int> painted;
};

TEST_F(ButtonCommandsTest, ReleaseRunsTheCommandOfTheButtonUnderThePointer) {
    const ReleaseCase cases[] = {
        {0, true, {"Play"}, true, {}},
        {0, false, {"Stop"}, false, {}},
        {1, false, {"Visible=True", "Movie=/movies/intro.swf", "Play"}, true, {1}},
        {2, true, {"Stop"}, false, {2}},
        {3, true, {"Stop", "FrameNum=-1", "Movie=", "Play", "Stop", "Visible=False"}, false, {3}},
        {4, true, {"Play"}, true, {}},
        {6, true, {"Stop", "Movie=", "Play", "Stop"}, false, {6}},
        {7, true, {}, true, {}},
        {8, true, {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        flash.log.clear();
        view.paintedNormal.clear();
        m.IsPlaying = c.wasPlaying;
        m.HoverButton = c.button;
        commands.release(Qt::LeftButton);
        EXPECT_EQ(flash.log, c.log);
        EXPECT_EQ(m.IsPlaying, c.isPlaying);
        EXPECT_EQ(view.paintedNormal, c.painted);
        EXPECT_EQ(m.CurrentMovie, "/movies/intro.swf");
    }
    EXPECT_EQ(view.searchShows, 1);
    EXPECT_EQ(view.menuPopUps, 1);
    EXPECT_EQ(platform.pointerFrees, 3);  // each release on a step button frees the pointer
}

TEST_F(ButtonCommandsTest, SearchYieldsBeforeShowingTheWindowWithTheMovieUnloaded) {
    m.HoverButton = 6;
    platform.atYield(1, [this] {
        EXPECT_EQ(view.searchShows, 0);
        EXPECT_TRUE(flash.path.isEmpty());
    });
    commands.release(Qt::LeftButton);
    EXPECT_EQ(platform.yields, 1);
    EXPECT_EQ(view.searchShows, 1);
}

TEST_F(ButtonCommandsTest, PlayWithoutCurrentMovieLeavesTheControlEmptyButSetsIsPlaying) {
    m.CurrentMovie.clear();
    m.HoverButton = 1;
    commands.release(Qt::LeftButton);
    EXPECT_TRUE(flash.path.isEmpty());
    EXPECT_TRUE(m.IsPlaying);
}

TEST_F(ButtonCommandsTest, OpenCancelledRepaintsTheButtonAndChangesNothing) {
    m.HoverButton = 5;
    commands.release(Qt::LeftButton);
    EXPECT_EQ(platform.openRequests.size(), 1u);
    EXPECT_TRUE(flash.log.isEmpty());
    EXPECT_EQ(view.paintedNormal, std::vector<int>{5});
}

TEST_F(ButtonCommandsTest, MiscMenuLeavesNoButtonCurrentWhateverHappenedWhileItWasUp) {
    m.HoverButton = 7;
    view.onMenu = [this] { m.HoverButton = 2; };
    commands.release(Qt::LeftButton);
    EXPECT_EQ(m.HoverButton, NoButton);
    EXPECT_TRUE(view.paintedNormal.empty());
}

TEST_F(ButtonCommandsTest, RightAndMiddleButtonsDoNothing) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (std::int32_t hover : {0, 1, 2, 3, 4, 6}) {
            m.HoverButton = hover;
            commands.press(button, QPoint(1, 1));
            commands.release(button);
        }
    }
    EXPECT_TRUE(flash.log.isEmpty());
    EXPECT_FALSE(commands.IsHolding);
    EXPECT_TRUE(platform.pinned.isNull());
    EXPECT_EQ(platform.yields, 0);
}

TEST_F(ButtonCommandsTest, PressOnlyActsOnTheStepButtons) {
    for (std::int32_t hover : {1, 2, 3, 5, 6, 7, 8}) {
        m.HoverButton = hover;
        commands.press(Qt::LeftButton, QPoint(1, 1));
    }
    EXPECT_FALSE(commands.IsHolding);
    EXPECT_TRUE(platform.pinned.isNull());
    EXPECT_TRUE(flash.log.isEmpty());
}

// Each pass yields twice, steps, yields three times, halts and yields twice more: seven yields.
TEST_F(ButtonCommandsTest, ScrubStepsOncePerPassUntilTheReleaseWhicheverYieldItArrivesIn) {
    const std::pair<int, std::vector<std::int32_t>> cases[] = {{1, {2}}, {2, {2}},    {3, {2}},     {6, {2}},
                                                               {7, {2}}, {8, {2, 4}}, {14, {2, 4}}, {15, {2, 4, 6}}};
    for (bool playing : {true, false}) {
        for (const auto& [releaseYield, frames] : cases) {
            SCOPED_TRACE(testing::Message() << "release at yield " << releaseYield << " playing " << playing);
            flash.frame = 0;
            flash.total = 80;
            flash.frames.clear();
            flash.log.clear();
            m.IsPlaying = playing;
            releaseAtYield(releaseYield);
            holdScrub(4);
            EXPECT_EQ(flash.frames, frames);
            EXPECT_FALSE(commands.IsHolding);
            EXPECT_EQ(flash.log.last(), playing ? "Play" : "Stop");
            EXPECT_EQ(flash.playing, playing);
            EXPECT_TRUE(platform.pinned.isNull());
        }
    }
}

TEST_F(ButtonCommandsTest, PressHoldsThePointerWhereItWasPressed) {
    platform.atYield(1, [this] { EXPECT_TRUE(platform.pinned.contains(QPoint(300, 400))); });
    releaseAtYield(1);
    holdScrub(0);
    EXPECT_EQ(platform.pinned, QRect());
}

struct WrapCase {
    std::int32_t button;
    std::int32_t total;
    std::int32_t start;
    std::vector<std::int32_t> frames;  // after two passes
};

TEST_F(ButtonCommandsTest, ScrubWrapsOnlyFromExactlyTheEnds) {
    const WrapCase cases[] = {
        {4, 80, 80, {0, 2}},   {4, 80, 79, {81, 83}},     {0, 80, 0, {80, 78}},  {0, 80, 1, {-1, -3}},
        {0, 240, 3, {0, 240}}, {4, 160, 159, {161, 163}}, {4, 100, 100, {0, 1}}, {0, 81, 0, {81, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " total " << c.total << " start " << c.start);
        flash.total = c.total;
        flash.frame = c.start;
        flash.frames.clear();
        releaseAtYield(8);
        holdScrub(c.button);
        EXPECT_EQ(flash.frames, c.frames);
    }
}

TEST_F(ButtonCommandsTest, StepPastTheLargestFrameNumberIsSkipped) {
    flash.total = 80;
    flash.frame = std::numeric_limits<std::int32_t>::max();
    releaseAtYield(1);
    holdScrub(4);
    EXPECT_TRUE(flash.frames.empty());
    EXPECT_FALSE(commands.IsHolding);
}

TEST_F(ButtonCommandsTest, HoldingWithoutCurrentMovieMovesNothingAndKeepsThePointerUntilRelease) {
    m.CurrentMovie.clear();
    m.IsPlaying = true;
    flash.total = 80;
    holdScrub(4);
    EXPECT_TRUE(commands.IsHolding);
    EXPECT_FALSE(platform.pinned.isNull());
    EXPECT_TRUE(flash.log.isEmpty());
    commands.release(Qt::LeftButton);
    EXPECT_FALSE(commands.IsHolding);
    EXPECT_TRUE(platform.pinned.isNull());
    EXPECT_EQ(flash.log, QStringList{"Play"});
}

TEST_F(ButtonCommandsTest, OtherButtonsDuringAScrubDoNotEndIt) {
    flash.total = 80;
    platform.atYield(3, [this] {
        commands.press(Qt::RightButton, QPoint());
        commands.release(Qt::RightButton);
        commands.release(Qt::MiddleButton);
    });
    releaseAtYield(8);
    holdScrub(4);
    EXPECT_EQ(flash.frames, (std::vector<std::int32_t>{2, 4}));
}

TEST_F(ButtonCommandsTest, ScrubEndsByItselfWhenThePointerIsNoLongerOnAStepButton) {
    flash.total = 80;
    m.IsPlaying = true;
    platform.atYield(3, [this] { m.HoverButton = NoButton; });
    holdScrub(4);
    EXPECT_FALSE(commands.IsHolding);
    EXPECT_EQ(flash.frames, std::vector<std::int32_t>{2});
    EXPECT_EQ(flash.log.last(), "Play");
    EXPECT_EQ(platform.pointerFrees, 1);
}

}  // namespace
