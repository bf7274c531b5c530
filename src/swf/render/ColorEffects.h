// Colour transforms applied to what a fill paints: single colours, gradient stops and images.
#pragma once

#include "swf/format/Color.h"

#include <QColor>
#include <QImage>

namespace swf::render {

QColor toQColor(const Rgba& color);
QColor transformed(const Rgba& color, const ColorTransform& transform);

// A copy of `image` (premultiplied ARGB) with the transform applied to every pixel, computed on
// straight colour as the format defines it. The identity returns the image itself.
QImage transformed(const QImage& image, const ColorTransform& transform);

// The same in place, on a premultiplied ARGB image (a layer about to be composed).
void transformInPlace(QImage& image, const ColorTransform& transform);

}  // namespace swf::render
