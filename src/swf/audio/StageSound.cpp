#include "swf/audio/StageSound.h"

#include "swf/audio/StreamTrack.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>
#include <climits>

namespace swf::audio {
namespace {

// The movie's sound of that character id, kept alive with its movie.
std::shared_ptr<const Sound> soundOf(const std::shared_ptr<const Movie>& movie, std::uint16_t id) {
    const Character* character = movie->character(id);
    const auto* sound = character ? std::get_if<Sound>(character) : nullptr;
    return sound ? std::shared_ptr<const Sound>(movie, sound) : nullptr;
}

void collectClips(MovieClip& clip, std::vector<MovieClip*>& out) {
    out.push_back(&clip);
    for (const auto& [depth, child] : clip.children())
        if (auto* inner = dynamic_cast<MovieClip*>(child.get())) collectClips(*inner, out);
}

}  // namespace

StageSound::StageSound(Stage& stage, double frameRate) : stage_(stage), frameRate_(frameRate) {}

StageSound::~StageSound() = default;

void StageSound::startSound(MovieClip& clip, const StartSound& start) {
    if (seeking_) return;
    std::uint16_t id = start.soundId;
    if (start.className) {
        const auto& exports = clip.movie().exports;
        const auto it = exports.find(*start.className);
        if (it == exports.end()) return;
        id = it->second;
    }
    startSound(soundOf(clip.moviePointer(), id), start.info, &clip);
}

void StageSound::startButtonSound(ButtonObject& button, const ButtonSound& sound) {
    if (!seeking_) startSound(soundOf(button.moviePointer(), sound.soundId), sound.info, &button);
}

StageSound::Handle StageSound::startSound(std::shared_ptr<const Sound> sound, const SoundInfo& info,
                                          DisplayObject* owner) {
    if (!sound) return 0;
    noteOwner(owner);
    if (owner) mixer_.setOwnerTransform(owner->serial(), combinedTransform(*owner));
    return mixer_.startEventSound(std::move(sound), info, owner ? owner->serial() : 0);
}

void StageSound::noteOwner(DisplayObject* owner) {
    if (owner) owners_.try_emplace(owner->serial(), owner->weak_from_this());
}

// ---- streams ----

const StreamTrack* StageSound::trackOf(const MovieClip& clip) {
    const Timeline* timeline = clip.timeline();
    if (!timeline) return nullptr;
    Track& entry = tracks_[timeline];
    if (entry.movie.expired()) {
        entry.movie = clip.moviePointer();
        entry.track =
            StreamTrack::fromTimeline(std::shared_ptr<const Timeline>(clip.moviePointer(), timeline), frameRate_);
    }
    return entry.track.get();
}

void StageSound::update() {
    std::vector<MovieClip*> clips;
    for (const auto& [number, level] : stage_.levels()) collectClips(*level, clips);
    for (auto& [serial, stream] : streams_) stream.seen = false;
    for (MovieClip* clip : clips) updateStream(*clip);
    // Clips that left the stage take their streams with them.
    std::erase_if(streams_, [this](const auto& entry) {
        if (entry.second.seen) return false;
        if (entry.second.handle) mixer_.stop(entry.second.handle);
        return true;
    });
    updateTransforms();
}

void StageSound::updateStream(MovieClip& clip) {
    const StreamTrack* track = trackOf(clip);
    if (!track) return;
    auto [it, made] = streams_.try_emplace(clip.serial());
    Stream& stream = it->second;
    if (made) {
        stream.clip = std::static_pointer_cast<MovieClip>(clip.shared_from_this());
        stream.lastFrame = INT_MIN;
    }
    stream.seen = true;
    const int frame = clip.currentFrame();
    const bool moved = frame != stream.lastFrame;
    const bool jumped = moved && frame != stream.lastFrame + 1;
    stream.lastFrame = frame;
    // A stream that ended by itself stays ended while its clip plays on: its last blocks may come
    // after its sound ran out.
    if (stream.handle && (!clip.playing() || jumped)) {
        mixer_.stop(stream.handle);
        stream.handle = 0;
    }
    if (!stream.handle && moved && clip.playing() && track->hasBlockAt(frame)) {
        const auto& entry = tracks_.at(clip.timeline());
        noteOwner(&clip);
        mixer_.setOwnerTransform(clip.serial(), combinedTransform(clip));
        stream.handle = mixer_.startStream(entry.track, frame, clip.serial());
    }
}

void StageSound::beginSeek() { seeking_ = true; }

void StageSound::endSeek() {
    seeking_ = false;
    for (auto& [serial, stream] : streams_) {
        if (stream.handle) mixer_.stop(stream.handle);
        stream.handle = 0;
        stream.lastFrame = INT_MIN;
    }
}

std::optional<int> StageSound::streamLead(std::uint64_t latency) const {
    std::optional<int> lead;
    for (const auto& [serial, stream] : streams_) {
        const auto clip = stream.clip.lock();
        const auto frame = stream.handle ? mixer_.streamFrame(stream.handle, latency) : std::nullopt;
        if (!clip || !frame) continue;
        lead = *frame - clip->currentFrame();
        if (clip.get() == &stage_.root()) break;
    }
    return lead;
}

// ---- levels ----

SoundLevels StageSound::levels(const DisplayObject* owner) const {
    if (!owner) return master_;
    const auto it = levels_.find(owner->serial());
    return it == levels_.end() ? SoundLevels{} : it->second;
}

void StageSound::setLevels(DisplayObject* owner, const SoundLevels& levels) {
    if (owner) {
        noteOwner(owner);
        levels_[owner->serial()] = levels;
    } else {
        master_ = levels;
    }
    updateTransforms();
}

SoundTransform StageSound::combinedTransform(const DisplayObject& owner) const {
    SoundTransform combined;
    for (const DisplayObject* object = &owner; object; object = object->parent()) {
        const auto it = levels_.find(object->serial());
        if (it != levels_.end()) combined = combined.then(it->second.transform());
    }
    return combined;
}

void StageSound::updateTransforms() {
    mixer_.setMasterTransform(master_.transform());
    for (const Mixer::Owner owner : mixer_.owners()) {
        const auto it = owners_.find(owner);
        const auto object = it == owners_.end() ? nullptr : it->second.lock();
        // A sound whose clip is gone keeps the levels it had last.
        if (object && !object->removed()) mixer_.setOwnerTransform(owner, combinedTransform(*object));
    }
    std::erase_if(owners_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(levels_, [this](const auto& entry) { return !owners_.contains(entry.first); });
}

// ---- stopping ----

bool StageSound::inside(Mixer::Owner owner, const DisplayObject& ancestor) const {
    const auto it = owners_.find(owner);
    const auto object = it == owners_.end() ? nullptr : it->second.lock();
    for (const DisplayObject* o = object.get(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

void StageSound::stopSounds(const DisplayObject* owner, const Sound* only) {
    if (!owner) {
        if (only) {
            mixer_.stopSound(only);
        } else {
            mixer_.stopAll();
        }
        return;
    }
    for (const Mixer::Owner voiceOwner : mixer_.owners()) {
        if (!inside(voiceOwner, *owner)) continue;
        if (only) {
            mixer_.stopSound(only, voiceOwner);
        } else {
            mixer_.stopOwner(voiceOwner);
        }
    }
}

}  // namespace swf::audio
