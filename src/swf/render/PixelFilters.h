// The filters that compute each pixel from itself (colour matrix) or from its neighbours
// (convolution), on premultiplied ARGB images in place.
#pragma once

#include "swf/format/Filters.h"
#include "swf/render/LayerPool.h"

#include <QImage>

namespace swf::render {

// Works on straight colour, as the matrix's offsets (colour units) assume.
void applyColorMatrix(QImage& image, const ColorMatrixFilter& filter);

// With `preserveAlpha` the straight colours are convolved and each pixel keeps its alpha;
// otherwise all four premultiplied channels are. A divisor of 0 counts as 1. `pool` lends the
// copy of the picture that the neighbours are read from. Matrices over 15 on a side are left
// out, as the player leaves them out.
void applyConvolution(QImage& image, const ConvolutionFilter& filter, LayerPool& pool);

}  // namespace swf::render
