// Movies that playback and tool tests share, built with the SWF writer.
#pragma once

#include <QByteArray>

namespace rv::test {

// A 100x100 pixel stage on a green background, 10 frames at `frameRate`; on frame k a red
// bar 10 pixels wide covers x = 10k ... 10k+10 over the whole height.
inline constexpr int SlidingBarFrames = 10;
QByteArray slidingBarMovie(double frameRate = 30);

}  // namespace rv::test
