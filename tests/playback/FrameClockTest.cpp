// The playback clock: frames due from elapsed time, with no drift and a bounded catch-up.
#include <gtest/gtest.h>

#include "playback/FrameClock.h"

using namespace rv;

namespace {

struct ClockCase {
    const char* name;
    double rate;
    std::vector<std::pair<std::int64_t, int>> asks;  // time in ms, frames due then
};

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, HandsOutEachFrameOnceAtItsTime) {
    FrameClock clock;
    clock.start(GetParam().rate, 1000);
    for (const auto& [time, due] : GetParam().asks) EXPECT_EQ(clock.due(time), due) << "at " << time;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Clock,
    ::testing::Values(
        ClockCase{"OnTime", 10, {{1050, 0}, {1100, 1}, {1150, 0}, {1200, 1}}},
        ClockCase{"LateAskGetsTheMissedFrames", 10, {{1350, 3}, {1400, 1}}},
        // 24 fps: frame k is due at k * 41.67 ms however the asks fall between.
        ClockCase{"FractionsCarryOver", 24, {{1042, 1}, {1084, 1}, {1125, 1}, {1166, 0}, {1167, 1}}},
        ClockCase{"StallSkipsAhead", 10, {{3000, FrameClock::MaxCatchUp}, {3100, 1}}},
        ClockCase{"TimeBeforeTheStart", 10, {{900, 0}, {1100, 1}}},
        ClockCase{"ZeroRatePlaysAtTheDefault", 0, {{1000 + 1000 / 12 + 1, 1}}},
        ClockCase{"RateIsCapped", 1000, {{1000 + 1000 / 120 + 1, 1}, {1000 + 2 * 1000 / 120 + 1, 1}}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
