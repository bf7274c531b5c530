#include "swf/render/StageImage.h"

#include "swf/render/ColorEffects.h"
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
    QImage image(size.boundedTo({MaxSide, MaxSide}).expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    background.a = 255;
    image.fill(toQColor(background));
    const Rect& stage = root.movie().header.stage;
    const QRectF stageTwips(stage.xMin, stage.yMin, stage.width(), stage.height());
    QPainter painter(&image);
    renderer.draw(painter, root, stageTransform(stageTwips, QSizeF(image.size()), ScaleMode::ShowAll));
    return image;
}

}  // namespace swf::render
