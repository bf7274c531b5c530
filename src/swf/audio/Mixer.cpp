#include "swf/audio/Mixer.h"

#include "swf/audio/EventVoice.h"
#include "swf/audio/StreamVoice.h"

#include <algorithm>
#include <cmath>

namespace swf::audio {

struct Mixer::Voice {
    Handle handle = 0;
    Owner owner = 0;
    std::unique_ptr<EventVoice> event;  // one of the two
    std::unique_ptr<StreamVoice> stream;

    bool finished() const { return event ? event->finished() : stream->finished(); }
    std::size_t read(float* out, std::size_t frames) {
        return event ? event->read(out, frames) : stream->read(out, frames);
    }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::Handle Mixer::add(Voice voice) {
    voice.handle = nextHandle_++;
    voices_.push_back(std::move(voice));
    return voices_.back().handle;
}

Mixer::Handle Mixer::startEventSound(std::shared_ptr<const Sound> sound, const SoundInfo& info, Owner owner) {
    if (!sound) return 0;
    if (info.stop) {
        stopSound(sound.get());
        return 0;
    }
    if (info.noMultiple && isPlaying(sound.get())) return 0;
    // The decoder opens outside the lock, so the sound device never waits for it.
    auto voice = std::make_unique<EventVoice>(std::move(sound), info);
    std::lock_guard lock(mutex_);
    return add({0, owner, std::move(voice), nullptr});
}

Mixer::Handle Mixer::startStream(std::shared_ptr<const StreamTrack> track, int frame, Owner owner) {
    if (!track) return 0;
    auto voice = std::make_unique<StreamVoice>(std::move(track), frame);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.stream && v.owner == owner; });
    return add({0, owner, nullptr, std::move(voice)});
}

void Mixer::stop(Handle handle) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.handle == handle; });
}

void Mixer::stopSound(const Sound* sound) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.event && v.event->sound() == sound; });
}

void Mixer::stopSound(const Sound* sound, Owner owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.event && v.event->sound() == sound && v.owner == owner; });
}

void Mixer::stopOwner(Owner owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.owner == owner; });
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::isPlaying(Handle handle) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.handle == handle; });
}

bool Mixer::isPlaying(const Sound* sound) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.event && v.event->sound() == sound; });
}

std::optional<int> Mixer::streamFrame(Handle stream, std::uint64_t behind) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.handle == stream && v.stream && !v.finished()) return v.stream->frame(behind);
    return std::nullopt;
}

std::optional<std::uint64_t> Mixer::position(Handle sound) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.handle == sound && v.event) return v.event->position();
    return std::nullopt;
}

std::vector<Mixer::Handle> Mixer::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

std::vector<Mixer::Owner> Mixer::owners() const {
    std::lock_guard lock(mutex_);
    std::vector<Owner> owners;
    for (const Voice& v : voices_)
        if (std::find(owners.begin(), owners.end(), v.owner) == owners.end()) owners.push_back(v.owner);
    return owners;
}

void Mixer::setOwnerTransform(Owner owner, const SoundTransform& transform) {
    std::lock_guard lock(mutex_);
    ownerTransforms_[owner] = transform;
}

void Mixer::setMasterTransform(const SoundTransform& transform) {
    std::lock_guard lock(mutex_);
    master_ = transform;
}

void Mixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

SoundTransform Mixer::transformOf(Owner owner) const {
    const auto it = ownerTransforms_.find(owner);
    return it == ownerTransforms_.end() ? master_ : it->second.then(master_);
}

void Mixer::renderFloat(std::span<float> interleaved) {
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    const std::size_t frames = interleaved.size() / 2;
    std::lock_guard lock(mutex_);
    if (paused_ || frames == 0) return;
    scratch_.resize(frames * 2);
    for (Voice& voice : voices_) {
        const std::size_t made = voice.read(scratch_.data(), frames);
        const SoundTransform t = transformOf(voice.owner);
        const float ll = t.leftToLeft * t.volume, rl = t.rightToLeft * t.volume;
        const float lr = t.leftToRight * t.volume, rr = t.rightToRight * t.volume;
        for (std::size_t i = 0; i < made; ++i) {
            const float left = scratch_[2 * i], right = scratch_[2 * i + 1];
            interleaved[2 * i] += ll * left + rl * right;
            interleaved[2 * i + 1] += lr * left + rr * right;
        }
    }
    std::erase_if(voices_, [&](const Voice& v) {
        if (!v.finished()) return false;
        if (v.event) finished_.push_back(v.handle);
        return true;
    });
}

void Mixer::render(std::span<std::int16_t> interleaved) {
    std::vector<float> mix(interleaved.size());
    renderFloat(mix);
    for (std::size_t i = 0; i < mix.size(); ++i)
        interleaved[i] = static_cast<std::int16_t>(std::lrint(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace swf::audio
