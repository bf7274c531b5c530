// Decides how many frames are due from the time since playback started, so that the frame
// rate holds over minutes however late the timer that asks fires. While a streamed soundtrack
// plays, the sound has the last word: frames are skipped to catch up with it, and the movie waits
// for a sound that fell behind, unless the sound seems stuck.
#pragma once

#include <cstdint>
#include <optional>

namespace rv {

class FrameClock {
public:
    // Movies declare rates of 0 or beyond any screen; those play at these bounds.
    static constexpr double DefaultRate = 12.0;
    static constexpr double MaxRate = 120.0;
    // After a stall (a modal dialog, a suspended machine) the clock skips ahead rather than
    // racing through every missed frame.
    static constexpr int MaxCatchUp = 4;
    // A soundtrack ahead by more than a frame is caught up with, by this many frames at most.
    static constexpr int MaxSoundCatchUp = 60;
    // A soundtrack behind by more than a frame is waited for this long at most.
    static constexpr std::int64_t MaxSoundWaitMs = 500;

    void start(double framesPerSecond, std::int64_t nowMs);
    // The frames due at `nowMs` that earlier calls have not handed out.
    int due(std::int64_t nowMs);
    // The same, with `soundLead`: how many frames the soundtrack that paces the movie is ahead of
    // the frame shown (behind when negative); none while no stream plays.
    int due(std::int64_t nowMs, std::optional<int> soundLead);
    double rate() const { return rate_; }

private:
    double rate_ = DefaultRate;
    std::int64_t startMs_ = 0;
    std::int64_t counted_ = 0;
    std::optional<std::int64_t> waitingSince_;
};

}  // namespace rv
