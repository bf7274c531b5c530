// Where the renderer draws: the stage's picture or an off-screen layer, with the painter open on
// it and the part of it that drawing may change.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace swf::render {

struct Surface {
    QImage& image;  // Format_ARGB32_Premultiplied
    QPainter& painter;
    QRect clip;            // pixels of `image` that drawing may change (scroll rectangles narrow it)
    bool isLayer = false;  // the stage is no layer: alpha and erase objects draw nothing on it
};

}  // namespace swf::render
