// Decides how many frames are due from the time since playback started, so that the frame
// rate holds over minutes however late the timer that asks fires.
#pragma once

#include <cstdint>

namespace rv {

class FrameClock {
public:
    // Movies declare rates of 0 or beyond any screen; those play at these bounds.
    static constexpr double DefaultRate = 12.0;
    static constexpr double MaxRate = 120.0;
    // After a stall (a modal dialog, a suspended machine) the clock skips ahead rather than
    // racing through every missed frame.
    static constexpr int MaxCatchUp = 4;

    void start(double framesPerSecond, std::int64_t nowMs);
    // The frames due at `nowMs` that earlier calls have not handed out.
    int due(std::int64_t nowMs);
    double rate() const { return rate_; }

private:
    double rate_ = DefaultRate;
    std::int64_t startMs_ = 0;
    std::int64_t counted_ = 0;
};

}  // namespace rv
