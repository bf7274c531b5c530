#include "playback/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace rv {

void FrameClock::start(double framesPerSecond, std::int64_t nowMs) {
    rate_ = framesPerSecond > 0 && std::isfinite(framesPerSecond) ? std::min(framesPerSecond, MaxRate) : DefaultRate;
    startMs_ = nowMs;
    counted_ = 0;
    waitingSince_.reset();
}

int FrameClock::due(std::int64_t nowMs) {
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - startMs_);
    const auto total = static_cast<std::int64_t>(std::floor(static_cast<double>(elapsed) * rate_ / 1000.0));
    const std::int64_t missing = total - counted_;
    counted_ = total;
    return static_cast<int>(std::clamp<std::int64_t>(missing, 0, MaxCatchUp));
}

int FrameClock::due(std::int64_t nowMs, std::optional<int> soundLead) {
    // Within a frame either way, the sound and the clock agree: the clock keeps the frames even.
    if (!soundLead || (*soundLead >= -1 && *soundLead <= 1)) {
        waitingSince_.reset();
        return due(nowMs);
    }
    if (*soundLead > 1) {
        waitingSince_.reset();
        return std::max(due(nowMs), std::min(*soundLead, MaxSoundCatchUp));
    }
    if (!waitingSince_) waitingSince_ = nowMs;
    if (nowMs - *waitingSince_ >= MaxSoundWaitMs) return due(nowMs);
    // Waiting: the clock starts again from now, so that no frames pile up meanwhile.
    const std::optional<std::int64_t> since = waitingSince_;
    start(rate_, nowMs);
    waitingSince_ = since;
    return 0;
}

}  // namespace rv
