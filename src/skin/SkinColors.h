// The colours a skin gives to what the program draws itself in the movie area.
#pragma once

#include <QImage>

#include "playback/MovieArea.h"

namespace rv {

struct Module1;

// The message's background is the bottom bar tile's average colour; its text the colour of the
// play button's icon: the pixel of the sprite's normal half that stands out most from that
// background. White or black instead when the icon would be hard to read. Missing pictures
// give the default colours.
MessageColors skinMessageColors(const QImage& barTile, const QImage& playSprite);

// The same for the skin in SkinImages, its pictures read again from the skins folder.
MessageColors skinMessageColors(const Module1& m);

}  // namespace rv
