#include <gtest/gtest.h>

#include <limits>

#include "FakeMovie.h"
#include "FakePlatform.h"
#include "app/Module1.h"
#include "playback/FullScreenHandOver.h"

using namespace rv;

namespace {

TEST(FullScreenHandOverTest, StartsTenFramesBackUnlessThatIsBeforeTheFirst) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    const std::pair<std::int32_t, std::int32_t> cases[] = {{25, 15}, {9, 9},   {10, 0},
                                                           {0, 0},   {-1, -1}, {lowest, lowest}};
    for (auto [frame, start] : cases) EXPECT_EQ(fullScreenStartFrame(frame), start) << frame;
}

class HandOverTest : public ::testing::Test {
protected:
    Module1 m;
    test::FakePlatform platform;
    test::FakeMovie main;
    test::FakeMovie full;
    void SetUp() override {
        m.CurrentMovie = "/movies/intro.swf";
        main.path = m.CurrentMovie;
    }
};

TEST_F(HandOverTest, EnteringMovesTheMovieAcrossAndAlwaysPlays) {
    main.frame = 25;
    m.IsPlaying = false;
    platform.atYield(1, [this] { EXPECT_TRUE(full.path.isEmpty()); });
    handOverToFullScreen(m, platform, main, full);
    EXPECT_EQ(full.log, (QStringList{"Movie=/movies/intro.swf", "FrameNum=15", "Play"}));
    EXPECT_EQ(main.log, (QStringList{"FrameNum=-1", "Stop", "Movie="}));
    EXPECT_EQ(platform.yields, 1);
}

TEST_F(HandOverTest, LeavingKeepsTheFrameReachedAndFollowsThePlayState) {
    for (bool playing : {true, false}) {
        full.path = m.CurrentMovie;
        full.frame = 100;
        main.path.clear();
        main.log.clear();
        full.log.clear();
        m.IsPlaying = playing;
        handBackFromFullScreen(m, main, full);
        EXPECT_EQ(full.log, (QStringList{"Stop", "Movie="}));
        EXPECT_EQ(main.log, (QStringList{"Movie=/movies/intro.swf", "FrameNum=100", playing ? "Play" : "Stop"}));
    }
}

}  // namespace
