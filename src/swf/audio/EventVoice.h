// One start of an event sound, from its first sample to the end of its last loop.
#pragma once

#include "swf/audio/Envelope.h"
#include "swf/audio/SampleQueue.h"
#include "swf/audio/SoundChunks.h"
#include "swf/audio/SoundDecoder.h"
#include "swf/format/Sound.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace swf::audio {

// Decodes as it plays (a loop decodes the sound again), so a long sound costs little memory and
// its first samples come at once. In and out points and the envelope are in output samples.
class EventVoice {
public:
    EventVoice(std::shared_ptr<const Sound> sound, const SoundInfo& info);

    // Writes up to `frames` stereo frames into `out`, envelope applied; fewer once it has ended.
    std::size_t read(float* out, std::size_t frames);
    bool finished() const { return finished_; }
    const Sound* sound() const { return sound_.get(); }
    // Output samples from the start of the sound to the read position, in the current loop.
    std::uint64_t position() const { return soundPosition_; }

private:
    void decodeMore();
    void endLoop();
    void restart();

    std::shared_ptr<const Sound> sound_;
    std::unique_ptr<SoundDecoder> decoder_;
    SoundChunks chunks_;
    Envelope envelope_;
    std::uint64_t inPoint_ = 0;
    std::optional<std::uint64_t> outPoint_;
    std::optional<std::uint64_t> length_;  // from the declared sample count, where it can be trusted
    std::uint64_t seekSkip_ = 0;           // MP3 frames' lead-in
    int loopsLeft_ = 1;

    SampleQueue queue_;
    std::uint64_t skipLeft_ = 0;
    std::uint64_t decodedInLoop_ = 0;
    std::uint64_t soundPosition_ = 0;
    std::uint64_t loopFrames_ = 0;
    std::uint64_t played_ = 0;  // over all loops, for the envelope
    bool drained_ = false;
    bool sourceDone_ = false;
    bool finished_ = false;
};

}  // namespace swf::audio
