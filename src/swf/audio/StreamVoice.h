// A timeline's streamed soundtrack playing from one frame on.
#pragma once

#include "swf/audio/SampleQueue.h"
#include "swf/audio/SoundDecoder.h"
#include "swf/audio/StreamTrack.h"

#include <cstdint>
#include <memory>

namespace swf::audio {

// Reads the track's blocks ahead of the timeline as the sound needs them, one decoder across
// blocks (MP3 frames lean on the ones before). The sound of frame f starts
// samplesBeforeFrame(f - start) samples after the start; frames without a block are silent.
class StreamVoice {
public:
    StreamVoice(std::shared_ptr<const StreamTrack> track, int startFrame);

    std::size_t read(float* out, std::size_t frames);
    bool finished() const { return finished_; }
    // The frame whose sound is at the read position, or `behind` samples before it (the sound a
    // device still holds in its buffer).
    int frame(std::uint64_t behind = 0) const;

private:
    void decodeNextBlock();

    std::shared_ptr<const StreamTrack> track_;
    int startFrame_ = 0;
    std::size_t next_ = 0;   // the block to decode next
    int expectedFrame_ = 0;  // the frame whose block would continue the sound without a gap
    const SoundStreamHead* head_ = nullptr;
    std::unique_ptr<SoundDecoder> decoder_;
    SampleQueue queue_;
    std::uint64_t skipLeft_ = 0;
    std::uint64_t played_ = 0;
    bool sourceDone_ = false;
    bool finished_ = false;
};

}  // namespace swf::audio
