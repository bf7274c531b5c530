// Movies that playback and tool tests share, built with the SWF writer.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace rv::test {

// A 100x100 pixel stage on a green background, 10 frames at `frameRate`; on frame k a red
// bar 10 pixels wide covers x = 10k ... 10k+10 over the whole height.
inline constexpr int SlidingBarFrames = 10;
QByteArray slidingBarMovie(double frameRate = 30);

// A 100x100 pixel stage on white with a button over x, y = 25 ... 75: grey, yellow while the
// pointer is over it, blue while pressed. A press sends the movie to its second frame, which
// lays a green square under the button (over x, y = 0 ... 100).
inline constexpr QRgb ButtonUpColor = 0xFF808080, ButtonOverColor = 0xFFFFFF00, ButtonDownColor = 0xFF0000FF;
inline constexpr QRgb PressedColor = 0xFF00FF00;
QByteArray buttonMovie();

// A 100x100 pixel stage covered by an input field named "field" (device text, a border). When
// the field's text becomes `goal`, its onChanged handler sends the movie to its second frame.
QByteArray inputFieldMovie(const QString& goal);

}  // namespace rv::test
