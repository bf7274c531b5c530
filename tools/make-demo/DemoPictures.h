// The demo's pictures, painted pixel by pixel so that the movie needs no image files.
#pragma once

#include "SwfTypes.h"

#include <QByteArray>
#include <QImage>
#include <vector>

namespace rv::demo {

// A small sunset landscape over water, stored in the movie as a JPEG.
QImage landscapePicture(int width, int height);

// A tile of scattered stars in a few colours, stored as a colour-mapped bitmap.
struct PalettePicture {
    int width = 0, height = 0;
    std::vector<swfwriter::Rgba> palette;
    QByteArray indices;  // one byte per pixel, row by row
};
PalettePicture starTile(int size);

}  // namespace rv::demo
