/*
 * Steps sprite-instance timelines by applying each frame's place, remove and DoAction tags to the
 * instance's display list. Forward moves apply the frames one by one. A backward goto rebuilds the
 * list from frame 0 in rewind, carrying over child sprites still placed by the same tag. DoActions
 * are only queued; runActions executes them afterwards through an InstanceControl bound to their
 * timeline. Each instance has a serial from a shared registry, so a queued action whose instance
 * died is skipped. The tick counter marks the child sprites already advanced or created in the
 * current tick.
 */
#include "swf/runtime/TimelineStepper.h"

#include <algorithm>

namespace swf {
namespace {

// What the actions of one timeline may do to it.
class InstanceControl : public TimelineControl {
public:
    InstanceControl(TimelineStepper& stepper, SpriteInstance& instance,
                    const std::function<void(const QString&)>& trace)
        : stepper_(stepper), instance_(instance), trace_(trace) {}

    void play() override { stepper_.setPlaying(instance_, true); }
    void stop() override { stepper_.setPlaying(instance_, false); }
    // At the last frame there is no move, but playback still stops.
    void nextFrame() override {
        if (instance_.currentFrame() + 1 < instance_.timeline().frameCount())
            stepper_.gotoFrame(instance_, instance_.currentFrame() + 1);
        stop();
    }
    void prevFrame() override {
        // At frame 0 there is no move, but playback still stops.
        if (instance_.currentFrame() > 0) stepper_.gotoFrame(instance_, instance_.currentFrame() - 1);
        stop();
    }
    void gotoFrame(int frame) override {
        // Negative frames are ignored; frames past the end are clamped to the last by gotoFrame.
        // Playing state is left as it was.
        if (frame >= 0) stepper_.gotoFrame(instance_, frame);
    }
    void gotoLabel(const QString& label) override {
        // An unknown label does nothing.
        if (const auto frame = instance_.timeline().frameOfLabel(label)) stepper_.gotoFrame(instance_, *frame);
    }
    void trace(const QString& line) override {
        if (trace_) trace_(line);
    }

private:
    TimelineStepper& stepper_;
    SpriteInstance& instance_;
    // This is a reference to runActions' argument, so a control must not outlive the runActions
    // call that built it.
    const std::function<void(const QString&)>& trace_;
};

}  // namespace

TimelineStepper::TimelineStepper(const Movie& movie) : movie_(movie), registry_(std::make_shared<InstanceRegistry>()) {}

std::unique_ptr<SpriteInstance> TimelineStepper::makeRoot() {
    auto root = std::make_unique<SpriteInstance>(movie_.timeline);
    root->registry_ = registry_;
    root->serial_ = registry_->add(root.get());
    // With -1 as the current frame, a later gotoFrame(0) sees 0 > -1 and applies frame 0 with its
    // actions.
    root->currentFrame_ = -1;
    return root;
}

void TimelineStepper::enterFirstFrame(SpriteInstance& instance) {
    instance.currentFrame_ = 0;
    applyFrame(instance, 0, true);
}

// Example with 3 frames at frame 2: without loop it stops; with loop, gotoFrame(0) rewinds. A
// one-frame looping timeline does nothing, so its frame 0 actions are not queued again every tick.
void TimelineStepper::advance(SpriteInstance& instance, bool loop) {
    if (!instance.playing_) return;
    const int count = instance.timeline().frameCount();
    if (instance.currentFrame_ + 1 < count) {
        ++instance.currentFrame_;
        applyFrame(instance, instance.currentFrame_, true);
    } else if (!loop) {
        instance.playing_ = false;
    } else if (count > 1) {
        gotoFrame(instance, 0);
    }
}

void TimelineStepper::advanceChildren(SpriteInstance& instance) {
    for (auto& [depth, object] : instance.displayList().objects()) {
        SpriteInstance* child = object.sprite.get();
        // attachSprite stamps new children with the current tick, so a sprite created this tick,
        // or one already advanced, is not stepped twice.
        if (!child || child->lastTick_ >= tick_) continue;
        child->lastTick_ = tick_;
        advance(*child, true);
        advanceChildren(*child);
    }
}

void TimelineStepper::gotoFrame(SpriteInstance& instance, int frame) {
    const int count = instance.timeline().frameCount();
    if (count == 0) return;
    // Example: 10 frames and frame 25 gives 9. An empty timeline was already left alone above.
    frame = std::clamp(frame, 0, count - 1);
    if (frame == instance.currentFrame_) return;
    if (frame > instance.currentFrame_) {
        // Only the target frame queues actions. Going from 2 to 5 applies frames 3 and 4 without
        // actions, then frame 5 with them.
        while (instance.currentFrame_ < frame) {
            ++instance.currentFrame_;
            applyFrame(instance, instance.currentFrame_, instance.currentFrame_ == frame);
        }
        return;
    }
    rewind(instance, frame);
}

void TimelineStepper::enterFrameSilently(SpriteInstance& instance, int frame) {
    // Frame 0 is re-entered by playback only through a goto. This sets the frame number directly,
    // and applyFrame skips a frame that is out of range.
    instance.currentFrame_ = frame;
    applyFrame(instance, frame, false);
}

void TimelineStepper::rewind(SpriteInstance& instance, int frame) {
    DisplayList old = std::move(instance.displayList_);
    instance.displayList_ = DisplayList();
    // Switching queueing off matters for child sprites created during the rebuild. Their
    // enterFirstFrame would otherwise queue their frame 0 actions. The old value is restored so an
    // outer setting survives.
    const bool queueing = queueing_;
    queueing_ = false;
    for (int f = 0; f <= frame; ++f) applyFrame(instance, f, false);
    queueing_ = queueing;
    // An object the rebuilt frame places by the same tag as before is the same object: it keeps
    // its running sprite, and only the timeline's own properties are taken from the rebuild.
    for (auto& [depth, object] : instance.displayList_.objects()) {
        // A match needs the same depth, character and placedFrame, and an old sprite. Example: a
        // clip placed at frame 3 survives a goto from 8 to 5, keeping its running state instead of
        // the fresh copy.
        DisplayObject* before = old.at(depth);
        if (before && before->characterId == object.characterId && before->placedFrame == object.placedFrame &&
            before->sprite)
            object.sprite = std::move(before->sprite);
    }
    instance.currentFrame_ = frame;
    // The rebuild applied every frame without actions, so the target frame's DoActions are queued
    // here, only while queueing is on.
    const auto& tags = instance.timeline().frames[static_cast<std::size_t>(frame)].tags;
    for (const ControlTag& tag : tags)
        if (const auto* action = std::get_if<DoAction>(&tag); action && queueing_)
            queue_.push_back({&instance, instance.serial_, action});
}

void TimelineStepper::applyFrame(SpriteInstance& instance, int frame, bool withActions) {
    const auto& frames = instance.timeline().frames;
    // Out-of-range frames are ignored.
    if (frame < 0 || static_cast<std::size_t>(frame) >= frames.size()) return;
    for (const ControlTag& tag : frames[static_cast<std::size_t>(frame)].tags) {
        if (const auto* placeObject = std::get_if<PlaceObject>(&tag)) {
            place(instance, *placeObject, frame);
        } else if (const auto* remove = std::get_if<RemoveObject>(&tag)) {
            // Erasing a depth that holds nothing does nothing.
            instance.displayList_.objects().erase(remove->depth);
        } else if (const auto* action = std::get_if<DoAction>(&tag)) {
            if (withActions && queueing_) queue_.push_back({&instance, instance.serial_, action});
        }
    }
}

void TimelineStepper::place(SpriteInstance& instance, const PlaceObject& placement, int frame) {
    auto& objects = instance.displayList_.objects();
    DisplayObject* existing = instance.displayList_.at(placement.depth);
    // A move changes only the fields the tag carries. A new character id that resolves swaps the
    // character and makes a fresh sprite, dropping the old one; an unknown id keeps the old
    // character.
    if (placement.move && existing) {
        if (placement.characterId && *placement.characterId != existing->characterId) {
            if (const Character* character = movie_.character(*placement.characterId)) {
                existing->characterId = *placement.characterId;
                existing->character = character;
                existing->sprite.reset();
                attachSprite(instance, *existing);
            }
        }
        if (placement.matrix) existing->matrix = *placement.matrix;
        if (placement.colorTransform) existing->colorTransform = *placement.colorTransform;
        if (placement.ratio) existing->ratio = *placement.ratio;
        if (placement.name) existing->name = *placement.name;
        if (placement.clipDepth) existing->clipDepth = *placement.clipDepth;
        if (placement.blendMode) existing->blendMode = *placement.blendMode;
        return;
    }
    // A move onto an empty depth that names a character places it, as players do.
    if (!placement.characterId) return;
    const Character* character = movie_.character(*placement.characterId);
    if (!character) return;
    DisplayObject object;
    object.depth = placement.depth;
    object.characterId = *placement.characterId;
    object.character = character;
    object.matrix = placement.matrix.value_or(Matrix{});
    object.colorTransform = placement.colorTransform.value_or(ColorTransform{});
    object.ratio = placement.ratio.value_or(0);
    object.name = placement.name.value_or(QString());
    object.clipDepth = placement.clipDepth.value_or(0);
    object.blendMode = placement.blendMode.value_or(0);
    object.placedFrame = frame;
    attachSprite(instance, object);
    // A placement that is not a move, onto an occupied depth, replaces the old object and its
    // sprite.
    objects.insert_or_assign(placement.depth, std::move(object));
}

void TimelineStepper::attachSprite(const SpriteInstance& parent, DisplayObject& object) {
    const auto* sprite = std::get_if<Sprite>(object.character);
    // Past the nesting limit (parent at 64 gives 65) or with a full registry, the object stays
    // placed but has no sprite.
    if (!sprite || parent.nesting_ + 1 > kMaxNesting || registry_->full()) return;
    auto child = std::make_unique<SpriteInstance>(sprite->timeline);
    child->nesting_ = parent.nesting_ + 1;
    // The current tick is stamped so advanceChildren leaves this child alone this tick; it is
    // showing frame 0 already.
    child->lastTick_ = tick_;
    child->registry_ = registry_;
    child->serial_ = registry_->add(child.get());
    // Entering frame 0 queues that frame's actions when queueing is on.
    enterFirstFrame(*child);
    object.sprite = std::move(child);
}

void TimelineStepper::runActions(ActionRunner& runner, const std::function<void(const QString&)>& trace) {
    int runs = 0;
    // The size is re-read on each pass, so actions queued by running ones also run in this call.
    // At most 2000 run; clear then discards the rest.
    for (std::size_t i = 0; i < queue_.size() && runs < kMaxActionRuns; ++i, ++runs) {
        // The entry is copied because a run may push to queue_ and reallocate it.
        const QueuedAction queued = queue_[i];
        // Matching both pointer and serial means an instance at a reused address, with a new
        // serial, does not receive a dead instance's actions.
        if (!registry_->alive(queued.instance, queued.serial)) continue;
        InstanceControl control(*this, *queued.instance, trace);
        ActionContext context{control, movie_.header.version};
        runner.run(queued.action->actions, context);
    }
    queue_.clear();
}

}  // namespace swf
