// The sound of one stage: the event sounds its frames start, each timeline's streamed soundtrack
// kept with its clip, and the levels scripts set on clips and on the whole movie.
#pragma once

#include "swf/audio/Mixer.h"
#include "swf/audio/SoundTransform.h"
#include "swf/runtime/SoundHooks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace swf {
class DisplayObject;
class Stage;
struct Timeline;
struct Movie;
}  // namespace swf

namespace swf::audio {

struct StreamTrack;

class StageSound : public SoundHooks {
public:
    using Handle = Mixer::Handle;

    // `frameRate` paces the streams: the rate the stage's frames run at.
    StageSound(Stage& stage, double frameRate);
    ~StageSound() override;
    StageSound(const StageSound&) = delete;
    StageSound& operator=(const StageSound&) = delete;

    // What the sound device pulls.
    Mixer& mixer() { return mixer_; }

    // A frame's StartSound: the clip's sound of that id (StartSound2: of that exported name).
    void startSound(MovieClip& clip, const StartSound& start) override;
    void startButtonSound(ButtonObject& button, const ButtonSound& sound) override;

    // After a frame, and when play resumes. A timeline's stream starts when its clip stands on a
    // frame with a block of it and none plays, plays on while the clip plays on, starts again
    // from the new frame after a jump, and stops when the clip stops or leaves the stage.
    void update();
    // A seek from outside: the frames stepped over start no sound, and the streams stop until
    // the next update finds their clips playing.
    void beginSeek();
    void endSeek();
    // Frames the soundtrack that paces the movie (the root's, else any) is ahead of its clip,
    // counting the sound `latency` samples behind the mix as not yet heard; negative when the
    // clip is ahead. None while no stream plays.
    std::optional<int> streamLead(std::uint64_t latency = 0) const;

    // For scripts. An owner is the clip whose levels apply (with those of its parents); null is
    // the movie as a whole.
    Handle startSound(std::shared_ptr<const Sound> sound, const SoundInfo& info, DisplayObject* owner);
    // Stops the owner's sounds and those of the clips inside it (null: every sound, streams too),
    // or only the voices of `only`.
    void stopSounds(const DisplayObject* owner, const Sound* only = nullptr);
    SoundLevels levels(const DisplayObject* owner) const;
    void setLevels(DisplayObject* owner, const SoundLevels& levels);
    bool isPlaying(Handle handle) const { return mixer_.isPlaying(handle); }
    std::optional<std::uint64_t> position(Handle handle) const { return mixer_.position(handle); }
    std::vector<Handle> takeFinished() { return mixer_.takeFinished(); }

    // _soundbuftime, in seconds: kept for scripts; sound here needs no buffering ahead.
    double bufferSeconds = 5;

private:
    struct Stream {
        std::weak_ptr<MovieClip> clip;
        Handle handle = 0;
        int lastFrame = 0;
        bool seen = false;
    };
    struct Track {
        std::weak_ptr<const Movie> movie;  // the entry is stale once its movie is gone
        std::shared_ptr<const StreamTrack> track;
    };

    const StreamTrack* trackOf(const MovieClip& clip);
    void updateStream(MovieClip& clip);
    void updateTransforms();
    SoundTransform combinedTransform(const DisplayObject& owner) const;
    void noteOwner(DisplayObject* owner);
    bool inside(Mixer::Owner owner, const DisplayObject& ancestor) const;

    Stage& stage_;
    double frameRate_;
    Mixer mixer_;
    bool seeking_ = false;
    std::unordered_map<const Timeline*, Track> tracks_;
    std::unordered_map<std::uint64_t, Stream> streams_;                       // by clip serial
    std::unordered_map<std::uint64_t, std::weak_ptr<DisplayObject>> owners_;  // by serial
    std::unordered_map<std::uint64_t, SoundLevels> levels_;                   // by serial
    SoundLevels master_;
};

}  // namespace swf::audio
