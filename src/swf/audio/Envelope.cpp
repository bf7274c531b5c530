#include "swf/audio/Envelope.h"

#include <algorithm>

namespace swf::audio {
namespace {

constexpr float kFullLevel = 32768.0f;

}  // namespace

Envelope::Envelope(std::vector<SoundEnvelopePoint> points) : points_(std::move(points)) {
    // Points out of order would make the cursor skip; the file's order is kept among equals.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.position < b.position; });
}

Envelope::Gains Envelope::at(std::uint64_t position) {
    if (points_.empty()) return {};
    if (position < points_[segment_].position) segment_ = 0;
    while (segment_ + 1 < points_.size() && points_[segment_ + 1].position <= position) ++segment_;
    const SoundEnvelopePoint& from = points_[segment_];
    if (position <= from.position || segment_ + 1 == points_.size())
        return {from.left / kFullLevel, from.right / kFullLevel};
    const SoundEnvelopePoint& to = points_[segment_ + 1];
    const float t = static_cast<float>(position - from.position) / static_cast<float>(to.position - from.position);
    return {(from.left + t * (to.left - from.left)) / kFullLevel,
            (from.right + t * (to.right - from.right)) / kFullLevel};
}

void Envelope::apply(float* samples, std::size_t frames, std::uint64_t position) {
    if (points_.empty()) return;
    for (std::size_t i = 0; i < frames; ++i) {
        const Gains gains = at(position + i);
        samples[2 * i] *= gains.left;
        samples[2 * i + 1] *= gains.right;
    }
}

}  // namespace swf::audio
