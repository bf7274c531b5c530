// Steps timelines: applies frames' control tags to display lists, creates and advances sprite
// instances, rewinds, and queues the frame actions to run after the stepping.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/runtime/ActionRunner.h"
#include "swf/runtime/DisplayList.h"
#include "swf/runtime/InstanceRegistry.h"

#include <functional>
#include <memory>
#include <vector>

namespace swf {

class TimelineStepper {
public:
    // Deeper sprite instances are not created (they draw nothing), so a sprite that places
    // itself ends there.
    static constexpr int kMaxNesting = 64;
    // Frame actions run per tick at most; a goto that re-enters its own frame forever stops here.
    static constexpr int kMaxActionRuns = 2000;

    explicit TimelineStepper(const Movie& movie);

    std::unique_ptr<SpriteInstance> makeRoot();

    void beginTick() { ++tick_; }
    // Shows frame 0 of a timeline that has shown nothing yet.
    void enterFirstFrame(SpriteInstance& instance);
    // One frame forward for this timeline alone (if playing): the next frame, or frame 0 after
    // the last when `loop`, else it stops.
    void advance(SpriteInstance& instance, bool loop);
    // Advances every sprite below `instance` that has not advanced (or been created) this tick.
    void advanceChildren(SpriteInstance& instance);
    // Goes to `frame` the way a player's goto does: forward by applying the frames between,
    // backward by rebuilding from frame 0 while objects that stay keep their sprite state.
    void gotoFrame(SpriteInstance& instance, int frame);
    // Sets the frame without running its actions: for seeking from outside.
    void enterFrameSilently(SpriteInstance& instance, int frame);

    void setPlaying(SpriteInstance& instance, bool playing) { instance.playing_ = playing; }

    // Runs the queued frame actions, including those queued while running.
    void runActions(ActionRunner& runner, const std::function<void(const QString&)>& trace);
    void dropActions() { queue_.clear(); }

private:
    struct QueuedAction {
        SpriteInstance* instance;
        std::uint64_t serial;
        const DoAction* action;
    };

    void applyFrame(SpriteInstance& instance, int frame, bool withActions);
    void place(SpriteInstance& instance, const PlaceObject& place, int frame);
    void attachSprite(const SpriteInstance& parent, DisplayObject& object);
    void rewind(SpriteInstance& instance, int frame);

    const Movie& movie_;
    std::shared_ptr<InstanceRegistry> registry_;
    std::vector<QueuedAction> queue_;
    std::uint64_t tick_ = 0;
    bool queueing_ = true;
};

}  // namespace swf
