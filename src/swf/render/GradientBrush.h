// Gradient fills as Qt gradients: the format's gradient square, spread and interpolation modes.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Styles.h"

#include <QBrush>

namespace swf::render {

// The brush for a gradient fill style, in the shape's twips (the fill matrix is the brush
// transform). A gradient with no stops paints nothing.
QBrush gradientBrush(const FillStyle& style, const ColorTransform& colorTransform);

}  // namespace swf::render
