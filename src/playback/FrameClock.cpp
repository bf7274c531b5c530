#include "playback/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace rv {

void FrameClock::start(double framesPerSecond, std::int64_t nowMs) {
    rate_ = framesPerSecond > 0 && std::isfinite(framesPerSecond) ? std::min(framesPerSecond, MaxRate) : DefaultRate;
    startMs_ = nowMs;
    counted_ = 0;
}

int FrameClock::due(std::int64_t nowMs) {
    const std::int64_t elapsed = std::max<std::int64_t>(0, nowMs - startMs_);
    const auto total = static_cast<std::int64_t>(std::floor(static_cast<double>(elapsed) * rate_ / 1000.0));
    const std::int64_t missing = total - counted_;
    counted_ = total;
    return static_cast<int>(std::clamp<std::int64_t>(missing, 0, MaxCatchUp));
}

}  // namespace rv
