// Where the stage goes in a view: the transform from movie twips to view pixels for each scale
// mode, the stage centred in the view.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace swf::render {

enum class ScaleMode { ShowAll = 0, NoBorder = 1, ExactFit = 2 };

// `stageTwips` is the movie's stage rectangle; `view` the size of the drawing area in pixels.
// An empty stage or view gives the identity scaled to pixels, so nothing divides by zero.
QTransform stageTransform(const QRectF& stageTwips, const QSizeF& view, ScaleMode mode);

}  // namespace swf::render
