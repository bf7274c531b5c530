// How well drawing keeps up with the movie: counts the frames the movie advanced and the pictures
// drawn, and once a second makes a line of both, with the time the drawing took. The player
// writes these lines to the error output when REEL_VORTEX_FRAME_STATS is set, so full screen and
// large windows can be checked on a real display.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace rv {

class FrameStats {
public:
    static bool wantedByEnvironment();

    void advanced(int frames) { advanced_ += frames; }
    // A picture was drawn at `nowMs`, taking `paintMs`. Returns the report once a second has
    // passed since the first picture counted.
    std::optional<QString> painted(std::int64_t nowMs, double paintMs, double movieRate);

private:
    std::optional<std::int64_t> sinceMs_;
    int advanced_ = 0;
    int painted_ = 0;
    double paintTotalMs_ = 0;
    double paintMaxMs_ = 0;
};

}  // namespace rv
