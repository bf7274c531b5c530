// The filters that compute each pixel from itself (colour matrix), from its neighbours
// (convolution) or from a pixel a map points at (displacement map), on premultiplied ARGB images
// in place.
#pragma once

#include "swf/format/Filters.h"
#include "swf/render/FilterScale.h"
#include "swf/render/LayerPool.h"

#include <QImage>
#include <QPoint>

namespace swf::render {

// Works on straight colour, as the matrix's offsets (colour units) assume.
void applyColorMatrix(QImage& image, const ColorMatrixFilter& filter);

// With `preserveAlpha` the straight colours are convolved and each pixel keeps its alpha;
// otherwise all four premultiplied channels are. A divisor of 0 counts as 1. `pool` lends the
// copy of the picture that the neighbours are read from. Matrices over 15 on a side are left
// out, as the player leaves them out.
void applyConvolution(QImage& image, const ConvolutionFilter& filter, LayerPool& pool);

// The map's pixel (0, 0) lies at `origin` (the object's corner in `image`) moved by the filter's
// map point; sizes scale with the stage. Pixels the map does not cover stay; a pixel fetched
// from outside the picture follows the filter's mode.
void applyDisplacementMap(QImage& image, const DisplacementMapFilter& filter, QPoint origin, FilterScale scale,
                          LayerPool& pool);

}  // namespace swf::render
