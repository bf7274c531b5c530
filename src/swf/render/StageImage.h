// The stage as a picture: what a player window of a given size shows, on the movie's background.
#pragma once

#include "swf/render/Renderer.h"
#include "swf/runtime/MovieClip.h"

#include <QImage>
#include <QSize>

namespace swf::render {

// The stage at one pixel per 20 twips, at least 1x1 and at most 8192 on a side.
QSize stagePixelSize(const Movie& movie);

// The stage scaled into `size` keeping its proportions and centred, as a window showing the
// whole movie draws it; the area around it has the background colour too. The picture shares
// the renderer's pixels: the renderer's next frame copies them first if it is still held.
QImage renderStage(const MovieClip& root, Rgba background, Renderer& renderer, QSize size);

}  // namespace swf::render
