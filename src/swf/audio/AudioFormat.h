// The one format sound takes inside the engine and on its way out.
#pragma once

#include "swf/format/Sound.h"

#include <cstdint>

namespace swf::audio {

// Everything is mixed and played at 44,100 frames per second, stereo.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// Output samples (per channel) from the start of the movie to the start of `frame` at `frameRate`
// frames per second, rounded down: the same count every run, so the samples of frame f are
// samplesBeforeFrame(f + 1) - samplesBeforeFrame(f).
std::int64_t samplesBeforeFrame(std::int64_t frame, double frameRate);
// The frame that output sample `sample` (counted from the start of frame 0) belongs to.
std::int64_t frameAtSample(std::int64_t sample, double frameRate);

// The rate a sound's samples play at: Nellymoser 8 and 16 kHz and Speex fix their own.
int codecRate(const SoundEncoding& encoding);

}  // namespace swf::audio
