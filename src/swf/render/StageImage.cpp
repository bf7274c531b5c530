#include "swf/render/StageImage.h"

#include "swf/render/StageTransform.h"

#include <algorithm>

namespace swf::render {

namespace {
constexpr int MaxSide = 8192;
}

QSize stagePixelSize(const Movie& movie) {
    const Rect& stage = movie.header.stage;
    return {std::clamp(stage.width() / 20, 1, MaxSide), std::clamp(stage.height() / 20, 1, MaxSide)};
}

QImage renderStage(const MovieClip& root, Rgba background, Renderer& renderer, QSize size) {
    size = size.boundedTo({MaxSide, MaxSide}).expandedTo({1, 1});
    const Rect& stage = root.movie().header.stage;
    const QRectF stageTwips(stage.xMin, stage.yMin, stage.width(), stage.height());
    return renderer.drawStage(root, background, size, stageTransform(stageTwips, QSizeF(size), ScaleMode::ShowAll));
}

}  // namespace swf::render
