// The frame statistics: pictures drawn and frames advanced per second, and the time drawing took.
#include <gtest/gtest.h>

#include "playback/FrameStats.h"

using namespace rv;

namespace {

// Draws a picture every `everyMs` for a second after a first one, advancing the movie by
// `framesPerPicture` before each, with paints alternating between 2 and 6 ms.
std::vector<QString> reportsOfASecond(int everyMs, int framesPerPicture) {
    FrameStats stats;
    std::vector<QString> reports;
    for (int t = 0, i = 0; t <= 1000; t += everyMs, ++i) {
        stats.advanced(framesPerPicture);
        if (auto line = stats.painted(t, i % 2 ? 6.0 : 2.0, 25)) reports.push_back(*line);
    }
    return reports;
}

TEST(FrameStats, ReportsEachSecondWhatWasDrawnAndAdvanced) {
    const auto keepingUp = reportsOfASecond(40, 1);
    ASSERT_EQ(keepingUp.size(), 1u);
    EXPECT_EQ(keepingUp[0], "frames: drawn 25.0/s advanced 25.0/s movie 25.0/s paint 4.08 ms mean 6.00 ms max");

    // Drawing that falls behind shows as fewer pictures than frames.
    const auto behind = reportsOfASecond(100, 2);
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_TRUE(behind[0].startsWith("frames: drawn 10.0/s advanced 20.0/s")) << behind[0].toStdString();
}

TEST(FrameStats, StartsAnewAfterEachReport) {
    FrameStats stats;
    EXPECT_FALSE(stats.painted(0, 1, 30));
    EXPECT_FALSE(stats.painted(999, 1, 30));
    EXPECT_TRUE(stats.painted(1000, 1, 30));
    EXPECT_FALSE(stats.painted(1500, 1, 30));
    const auto next = stats.painted(2000, 9, 30);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->startsWith("frames: drawn 2.0/s")) << next->toStdString();
    EXPECT_TRUE(next->endsWith("9.00 ms max")) << next->toStdString();
}

}  // namespace
