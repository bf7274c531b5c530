// The frame-control actions reach the timeline; everything else, and broken records, do not.
#include "swf/runtime/ActionRunner.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <vector>

namespace {

class RecordingTimeline : public swf::TimelineControl {
public:
    QStringList calls;
    void play() override { calls << "play"; }
    void stop() override { calls << "stop"; }
    void nextFrame() override { calls << "next"; }
    void prevFrame() override { calls << "prev"; }
    void gotoFrame(int frame) override { calls << QStringLiteral("goto %1").arg(frame); }
    void gotoLabel(const QString& label) override { calls << "label " + label; }
    void trace(const QString& line) override { calls << "trace " + line; }
};

struct RunnerCase {
    const char* name;
    std::vector<std::uint8_t> actions;
    QStringList expected;
};

class FrameControl : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(FrameControl, RunsOnlyFrameControl) {
    RecordingTimeline timeline;
    swf::ActionContext context{timeline, 6};
    swf::FrameControlRunner().run(GetParam().actions, context);
    EXPECT_EQ(timeline.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameControl,
    ::testing::Values(RunnerCase{"simple", {0x07, 0x06, 0x04, 0x05, 0x00}, {"stop", "play", "next", "prev"}},
                      RunnerCase{"goto_stops", {0x81, 2, 0, 5, 1, 0x00}, {"goto 261", "stop"}},
                      RunnerCase{"goto_and_play", {0x81, 2, 0, 3, 0, 0x06, 0x00}, {"goto 3", "stop", "play"}},
                      RunnerCase{"label", {0x8C, 3, 0, 'a', 'b', 0, 0x00}, {"label ab", "stop"}},
                      RunnerCase{"get_url_ignored", {0x83, 6, 0, 'h', 0, 'x', 0, '_', 0, 0x07, 0x00}, {"stop"}},
                      RunnerCase{
                          "other_timeline_skipped", {0x8B, 2, 0, 'a', 0, 0x07, 0x8B, 1, 0, 0, 0x06, 0x00}, {"play"}},
                      RunnerCase{"unknown_actions_stepped_over", {0x0A, 0x96, 2, 0, 0, 0, 0x07, 0x00}, {"stop"}},
                      RunnerCase{"stops_at_end_action", {0x06, 0x00, 0x07}, {"play"}},
                      RunnerCase{"record_longer_than_data", {0x06, 0x81, 9, 0, 1}, {"play"}},
                      RunnerCase{"length_cut_short", {0x06, 0x81, 9}, {"play"}},
                      RunnerCase{"goto_payload_too_short", {0x81, 1, 0, 5, 0x07, 0x00}, {"stop"}},
                      RunnerCase{"no_end_action", {0x07}, {"stop"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
