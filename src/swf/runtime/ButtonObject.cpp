#include "swf/runtime/ButtonObject.h"

#include "swf/runtime/Stage.h"

namespace swf {
namespace {

std::uint8_t stateBit(ButtonObject::State state) {
    switch (state) {
        case ButtonObject::State::Over: return ButtonOver;
        case ButtonObject::State::Down: return ButtonDown;
        case ButtonObject::State::Up: break;
    }
    return ButtonUp;
}

}  // namespace

ButtonObject::ButtonObject(Stage& stage, std::shared_ptr<const Movie> movie, const Button& definition, int nesting)
    : DisplayObject(stage, DisplayKind::Button),
      movie_(std::move(movie)),
      definition_(&definition),
      nesting_(nesting) {}

ButtonObject::~ButtonObject() {
    release(children_);
    if (hitArea_) release(*hitArea_);
}

// Objects a state no longer shows may outlive it in a script's hands: they leave the button.
void ButtonObject::release(Children& children) {
    for (auto& [depth, child] : children)
        if (child) child->button_ = nullptr;
}

ButtonObject::Children ButtonObject::build(std::uint8_t bit, Children& old, const Records& oldRecords,
                                           Records& records) const {
    Children made;
    for (const ButtonRecord& record : definition_->records) {
        if (!(record.states & bit) || made.contains(record.depth)) continue;
        std::shared_ptr<DisplayObject> object;
        if (const auto it = oldRecords.find(record.depth); it != oldRecords.end() && it->second == &record)
            object = std::move(old[record.depth]);
        if (!object) {
            object = stage().instantiate(movie_, record.characterId, nesting_ + 1, bit != ButtonHitTest);
            if (!object) continue;
            object->setMatrix(record.matrix);
            object->colorTransform = record.colorTransform;
            object->filters = record.filters;
            object->blendMode = record.blendMode;
            object->button_ = const_cast<ButtonObject*>(this);
            if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->enterFirstFrame();
        }
        made[record.depth] = std::move(object);
        records[record.depth] = &record;
    }
    return made;
}

void ButtonObject::setState(State state) {
    if (state == state_ && built_) return;
    if (built_) playSound(state_, state);
    state_ = state;
    Children old = std::move(children_);
    Records oldRecords = std::move(records_);
    children_.clear();
    records_.clear();
    children_ = build(stateBit(state), old, oldRecords, records_);
    release(old);
    built_ = true;
}

void ButtonObject::playSound(State from, State to) {
    if (!definition_->sounds) return;
    std::optional<ButtonSoundEvent> event;
    if (from == State::Up && to == State::Over) event = ButtonSoundEvent::IdleToOverUp;
    if (from == State::Over && to == State::Up) event = ButtonSoundEvent::OverUpToIdle;
    if (from == State::Over && to == State::Down) event = ButtonSoundEvent::OverUpToOverDown;
    if (from == State::Down && to == State::Over) event = ButtonSoundEvent::OverDownToOverUp;
    if (!event) return;
    if (const auto& sound = definition_->sounds->on(*event)) stage().sounds().startButtonSound(*this, *sound);
}

const ButtonObject::Children& ButtonObject::hitArea() const {
    if (!hitArea_) {
        Children none;
        Records noRecords;
        Records ignored;
        hitArea_ = build(ButtonHitTest, none, noRecords, ignored);
    }
    return *hitArea_;
}

DisplayObject* childNamed(const DisplayObject& owner, const QString& name, bool caseSensitive) {
    if (const auto* clip = dynamic_cast<const MovieClip*>(&owner)) return clip->childNamed(name, caseSensitive);
    if (const auto* button = dynamic_cast<const ButtonObject*>(&owner)) return button->childNamed(name, caseSensitive);
    return nullptr;
}

}  // namespace swf
