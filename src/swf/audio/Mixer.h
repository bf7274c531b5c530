// Mixes a movie's event sounds and streamed soundtracks into one 44,100 Hz stereo signal.
#pragma once

#include "swf/audio/AudioBackend.h"
#include "swf/audio/SoundTransform.h"
#include "swf/audio/StreamTrack.h"
#include "swf/format/Sound.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace swf::audio {

class EventVoice;
class StreamVoice;

// What the player calls as frames run, and what the audio backend pulls samples from. Voices are
// named by handles that stay unique for the mixer's life; a handle whose voice has ended is
// simply unknown. Every call is safe from any thread: the backend renders on its own.
class Mixer : public SampleSource {
public:
    using Handle = std::uint64_t;  // 0 is no voice
    using Owner = std::uint64_t;   // who started a voice (a clip, a Sound object); 0 is the movie

    Mixer();
    ~Mixer() override;

    // A frame's StartSound or a script's start(). `info.stop` stops the sound's voices instead
    // and `info.noMultiple` starts nothing while one plays; both return 0.
    Handle startEventSound(std::shared_ptr<const Sound> sound, const SoundInfo& info, Owner owner = 0);
    // The timeline's soundtrack from `frame` on, in place of any stream the owner was playing.
    Handle startStream(std::shared_ptr<const StreamTrack> track, int frame, Owner owner = 0);

    void stop(Handle handle);
    void stopSound(const Sound* sound);               // every voice of that sound
    void stopSound(const Sound* sound, Owner owner);  // those the owner started
    void stopOwner(Owner owner);                      // every voice the owner started
    void stopAll();

    bool isPlaying(Handle handle) const;
    bool isPlaying(const Sound* sound) const;
    // The frame whose sound a stream plays now, or `behind` samples ago; nullopt once it has
    // ended or was stopped.
    std::optional<int> streamFrame(Handle stream, std::uint64_t behind = 0) const;
    // Output samples from the start of an event sound to what is playing now, in this loop.
    std::optional<std::uint64_t> position(Handle sound) const;
    // Event voices that ended by themselves since the last call, oldest first.
    std::vector<Handle> takeFinished();
    // The owners of the voices playing now, each once.
    std::vector<Owner> owners() const;

    // The owner's transform applies to its voices now and later; the master one to everything.
    void setOwnerTransform(Owner owner, const SoundTransform& transform);
    void setMasterTransform(const SoundTransform& transform);

    // While paused, render() gives silence and every voice keeps its place.
    void setPaused(bool paused);
    bool paused() const;

    // The next frames (interleaved stereo) of the mix, clipped to 16 bits.
    void render(std::span<std::int16_t> interleaved) override;
    // The same before clipping, for callers that mix further.
    void renderFloat(std::span<float> interleaved);

private:
    struct Voice;
    Handle add(Voice voice);
    SoundTransform transformOf(Owner owner) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::unordered_map<Owner, SoundTransform> ownerTransforms_;
    SoundTransform master_;
    std::vector<Handle> finished_;
    std::vector<float> scratch_;
    Handle nextHandle_ = 1;
    bool paused_ = false;
};

}  // namespace swf::audio
