#include "playback/FrameStats.h"

#include <QtGlobal>
#include <algorithm>

namespace rv {

bool FrameStats::wantedByEnvironment() { return !qEnvironmentVariableIsEmpty("REEL_VORTEX_FRAME_STATS"); }

std::optional<QString> FrameStats::painted(std::int64_t nowMs, double paintMs, double movieRate) {
    if (!sinceMs_) {
        // The window starts with this picture, so a second holds the pictures drawn after it.
        sinceMs_ = nowMs;
        advanced_ = 0;
        return std::nullopt;
    }
    ++painted_;
    paintTotalMs_ += paintMs;
    paintMaxMs_ = std::max(paintMaxMs_, paintMs);
    const std::int64_t spanMs = nowMs - *sinceMs_;
    if (spanMs < 1000) return std::nullopt;
    const double seconds = static_cast<double>(spanMs) / 1000.0;
    QString line = QStringLiteral("frames: drawn %1/s advanced %2/s movie %3/s paint %4 ms mean %5 ms max")
                       .arg(painted_ / seconds, 0, 'f', 1)
                       .arg(advanced_ / seconds, 0, 'f', 1)
                       .arg(movieRate, 0, 'f', 1)
                       .arg(paintTotalMs_ / painted_, 0, 'f', 2)
                       .arg(paintMaxMs_, 0, 'f', 2);
    *this = FrameStats{};
    sinceMs_ = nowMs;
    return line;
}

}  // namespace rv
