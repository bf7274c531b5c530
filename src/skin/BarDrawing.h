// Drawing the skin's pictures on the two bars: the button strip, one button, the tiles.
// Every step loads its picture from its file again into the scratch image and draws from there;
// when a load fails the step goes on with the picture the scratch image still holds.
#pragma once

#include "skin/BarContext.h"
#include "skin/BarGeometry.h"

namespace rv {

// The load's skin sizes: the bottom bar takes the bar tile's height, the side bar the side tile's width.
void applySkinSizes(const BarContext& c);

// Draws the eight buttons in their normal look from x = 0 and sets ButtonWidths and ButtonStripWidth.
// The bottom bar takes button 0's height. Nothing is cleared first and HoverButton stays.
void drawButtonPictures(const BarContext& c);

// Draws button `button` (0 to 7) in the given look at its place in the strip.
void PaintButton(const BarContext& c, int button, ButtonLook look);

// The bottom bar takes the tile's height and is tiled from the end of the strip to its right end.
void drawBottomBarTiles(const BarContext& c);

// The side bar takes the bottom piece's width; the piece goes at its foot and the side tile is
// stacked upwards from there to the top. MinWindowHeight becomes the piece's height.
void drawSideBar(const BarContext& c);

}  // namespace rv
