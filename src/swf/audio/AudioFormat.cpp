#include "swf/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace swf::audio {
namespace {

// The movie stores its rate as 8.8 fixed point; working in those units keeps the division exact.
std::int64_t rate256(double frameRate) { return std::max<std::int64_t>(1, std::llround(frameRate * 256)); }

}  // namespace

std::int64_t samplesBeforeFrame(std::int64_t frame, double frameRate) {
    return frame * kOutputRate * 256 / rate256(frameRate);
}

std::int64_t frameAtSample(std::int64_t sample, double frameRate) {
    // The largest frame f with samplesBeforeFrame(f) <= sample.
    return ((sample + 1) * rate256(frameRate) - 1) / (std::int64_t{kOutputRate} * 256);
}

int codecRate(const SoundEncoding& encoding) {
    switch (encoding.codec) {
        case SoundCodec::Nellymoser16k:
        case SoundCodec::Speex: return 16000;
        case SoundCodec::Nellymoser8k: return 8000;
        default: return encoding.rate;
    }
}

}  // namespace swf::audio
