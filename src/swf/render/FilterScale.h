// How a filter's sizes, given in stage pixels, become device pixels.
#pragma once

#include <QTransform>
#include <cmath>

namespace swf::render {

// Device pixels per stage pixel along each axis. The player's documentation has filters follow
// the stage's scale (the window zooming the movie) but not the object's own matrix: a scaled or
// rotated object keeps the blur and distance its filter names. The corpus pictures confirm the
// stage's part.
struct FilterScale {
    double x = 1.0;
    double y = 1.0;
};

// From a transform that maps twips to device pixels: the stage's, or a display object's whole
// transform should objects turn out to scale their filters too.
inline FilterScale filterScaleOf(const QTransform& stageToDevice) {
    return {std::hypot(stageToDevice.m11(), stageToDevice.m12()) * 20.0,
            std::hypot(stageToDevice.m21(), stageToDevice.m22()) * 20.0};
}

}  // namespace swf::render
