/*
 * Builds and owns the level clips of the display tree, and makes display objects from character
 * definitions within the stage's object-count and nesting limits. The constructor puts the opened
 * movie at level 0. loadLevel replaces a level after telling the script hooks the old clip is
 * removed. instantiate picks the object type from the kind of character. The hook setters fall
 * back to the stage's own do-nothing hooks on null, so hooks(), sounds() and renderHooks() never
 * dereference null. Objects queued by removeAfterScripts leave their parents only when
 * finishRemovals runs.
 */
#include "swf/runtime/Stage.h"

#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/ShapeObject.h"
#include "swf/runtime/StaticTextObject.h"
#include "swf/runtime/VideoObject.h"

namespace swf {

Stage::Stage(std::shared_ptr<const Movie> movie, PlayerHost& host) : movie_(std::move(movie)), host_(&host) {
    // Level 0 is made here, so root(), which reads levels_.at(0), finds a clip from construction
    // on.
    levels_[0] = makeLevel(movie_);
}

Stage::~Stage() {
    // Objects tell the stage they go; the levels go first, while the stage still stands.
    levels_.clear();
}

// Null restores the built-in no-op hooks, so hooks_ is never null and callers use it unchecked.
void Stage::setHooks(ScriptHooks* hooks) { hooks_ = hooks ? hooks : &noHooks_; }
void Stage::setSoundHooks(SoundHooks* sounds) { sounds_ = sounds ? sounds : &noSounds_; }
void Stage::setRenderHooks(RenderHooks* hooks) { renderHooks_ = hooks ? hooks : &noRenderHooks_; }

MovieClip* Stage::level(int number) const {
    const auto it = levels_.find(number);
    return it == levels_.end() ? nullptr : it->second.get();
}

// A level clip runs the movie's main timeline, and unlike instantiate it is made without a full()
// or nesting check.
std::shared_ptr<MovieClip> Stage::makeLevel(std::shared_ptr<const Movie> movie) {
    auto clip = std::make_shared<MovieClip>(*this, movie, &movie->timeline);
    return clip;
}

MovieClip& Stage::loadLevel(int number, std::shared_ptr<const Movie> movie) {
    // The old level goes through removeLevel first, so the script hooks hear objectRemoved before
    // the map entry is overwritten.
    removeLevel(number);
    auto clip = makeLevel(std::move(movie));
    levels_[number] = clip;
    return *clip;
}

void Stage::removeLevel(int number) {
    const auto it = levels_.find(number);
    // Removing a level that is not there does nothing.
    if (it == levels_.end()) return;
    // The hooks are told while levels_ still holds the clip, before erase releases that reference.
    hooks_->objectRemoved(*it->second);
    levels_.erase(it);
}

std::shared_ptr<DisplayObject> Stage::instantiate(const std::shared_ptr<const Movie>& movie, std::uint16_t id,
                                                  int nesting, bool instanceName) {
    const Character* character = movie->character(id);
    // An unknown id or a full stage returns null before the movie is recorded.
    if (!character || full()) return nullptr;
    // movies_ holds a shared reference to each placing movie for the stage's life, because the
    // shape cache keys on that movie's definitions.
    movies_.insert(movie);
    std::shared_ptr<DisplayObject> object = std::visit(
        [&](const auto& definition) -> std::shared_ptr<DisplayObject> {
            using T = std::decay_t<decltype(definition)>;
            if constexpr (std::is_same_v<T, Sprite>) {
                // Past the limit the result is null: nesting 64 is still made, 65 is not.
                if (nesting > kMaxNesting) return nullptr;
                return std::make_shared<MovieClip>(*this, movie, &definition.timeline);
            } else if constexpr (std::is_same_v<T, Shape>) {
                return std::make_shared<ShapeObject>(*this);
            } else if constexpr (std::is_same_v<T, MorphShape>) {
                return std::make_shared<MorphObject>(*this);
            } else if constexpr (std::is_same_v<T, Bitmap>) {
                return std::make_shared<BitmapObject>(*this);
            } else if constexpr (std::is_same_v<T, StaticText>) {
                return std::make_shared<StaticTextObject>(*this, movie);
            } else if constexpr (std::is_same_v<T, EditText>) {
                return std::make_shared<EditTextObject>(*this, movie, &definition);
            } else if constexpr (std::is_same_v<T, Button>) {
                if (nesting > kMaxNesting) return nullptr;
                return std::make_shared<ButtonObject>(*this, movie, definition, nesting);
            } else if constexpr (std::is_same_v<T, VideoStream>) {
                return std::make_shared<VideoObject>(*this);
            } else {
                // A new character alternative fails to compile until it is given a branch here.
                static_assert(std::is_same_v<T, Sound> || std::is_same_v<T, Font>,
                              "every character kind is placed or not");
                return nullptr;  // fonts and sounds are not display objects
            }
        },
        *character);
    if (!object) return nullptr;
    object->characterId = id;
    object->character = character;
    // The name is given before setState(Up) below, so it exists before the button makes what its
    // state shows.
    if (instanceName && isScriptAddressable(object->kind())) object->name = nextInstanceName();
    if (auto* button = dynamic_cast<ButtonObject*>(object.get())) button->setState(ButtonObject::State::Up);
    return object;
}

std::shared_ptr<MovieClip> Stage::makeEmptyClip(const std::shared_ptr<const Movie>& movie, int nesting) {
    // This has the same limits as instantiate; the clip has no timeline (null).
    if (full() || nesting > kMaxNesting) return nullptr;
    return std::make_shared<MovieClip>(*this, movie, nullptr);
}

bool Stage::claimInitActions(const Movie& movie, std::uint16_t spriteId) {
    // insert reports true only for a new (movie, sprite) pair, so the second ask for the same
    // definition gets false.
    return initActionsRun_.insert({&movie, spriteId}).second;
}

void Stage::finishRemovals() {
    // The list is moved out before iterating, so any removeAfterScripts calls made while children
    // are removed land in a fresh unloading_ for the next call. Objects already gone, or no longer
    // parented, are skipped.
    std::vector<std::weak_ptr<DisplayObject>> leaving = std::move(unloading_);
    unloading_.clear();
    for (const auto& weak : leaving)
        if (const auto object = weak.lock(); object && object->parent()) object->parent()->removeChild(object->depth());
}

}  // namespace swf
