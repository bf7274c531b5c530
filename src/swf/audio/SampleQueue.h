// Decoded stereo frames waiting to be played, first in first out.
#pragma once

#include "swf/audio/SoundDecoder.h"

#include <algorithm>
#include <cstddef>

namespace swf::audio {

class SampleQueue {
public:
    // Decoders append here; the frames appended after `frames()` was last read are new.
    StereoSamples& tail() { return samples_; }
    std::size_t frames() const { return (samples_.size() - read_) / 2; }
    bool empty() const { return frames() == 0; }
    const float* front() const { return samples_.data() + read_; }

    void drop(std::size_t frames) {
        read_ += std::min(frames, this->frames()) * 2;
        // Played frames are let go once they outnumber the waiting ones, so copies stay cheap.
        if (read_ > samples_.size() / 2) {
            samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(read_));
            read_ = 0;
        }
    }
    // Keeps the first `frames` waiting frames and forgets the rest.
    void truncate(std::size_t frames) { samples_.resize(read_ + std::min(frames, this->frames()) * 2); }
    void appendSilence(std::size_t frames) { samples_.resize(samples_.size() + frames * 2, 0.0f); }
    void clear() {
        samples_.clear();
        read_ = 0;
    }

private:
    StereoSamples samples_;
    std::size_t read_ = 0;  // index of the first waiting sample
};

}  // namespace swf::audio
