// The volume envelope of an event sound: left and right levels along its samples.
#pragma once

#include "swf/format/Sound.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swf::audio {

// Levels go in straight lines between points and stay flat before the first and after the
// last; an empty envelope leaves the sound as it is. Positions only move forward, so a cursor
// remembers the segment reached.
class Envelope {
public:
    explicit Envelope(std::vector<SoundEnvelopePoint> points);

    bool empty() const { return points_.empty(); }
    // Scales `frames` stereo frames in place, the first at `position` (44,100 Hz samples).
    void apply(float* samples, std::size_t frames, std::uint64_t position);
    // The gains at `position`, for tests and for callers that look at one sample.
    struct Gains {
        float left = 1, right = 1;
    };
    Gains at(std::uint64_t position);

private:
    std::vector<SoundEnvelopePoint> points_;
    std::size_t segment_ = 0;  // points_[segment_] is the last point at or before the position
};

}  // namespace swf::audio
