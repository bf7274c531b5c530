// The seam between timelines and the code that runs their DoAction bytes.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace swf {

// What running actions may do to the timeline that carries them (and to the player's trace sink).
class TimelineControl {
public:
    virtual ~TimelineControl() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void nextFrame() = 0;
    virtual void prevFrame() = 0;
    virtual void gotoFrame(int frame) = 0;             // 0-based; out of range is ignored
    virtual void gotoLabel(const QString& label) = 0;  // unknown labels are ignored
    virtual void trace(const QString& line) = 0;
};

struct ActionContext {
    TimelineControl& timeline;
    int swfVersion = 0;
};

class ActionRunner {
public:
    virtual ~ActionRunner() = default;
    // Runs one DoAction's records. Must stop at the end of `actions` whatever they claim.
    virtual void run(std::span<const std::uint8_t> actions, ActionContext& context) = 0;
};

// Runs the frame-control actions (play, stop, next/previous frame, go to frame or label) and
// steps over every other action by its length. It never fetches a URL or starts anything.
class FrameControlRunner : public ActionRunner {
public:
    void run(std::span<const std::uint8_t> actions, ActionContext& context) override;
};

}  // namespace swf
