#include "swf/render/StageTransform.h"

#include <algorithm>

namespace swf::render {

namespace {
constexpr double TwipsPerPixel = 20.0;
}

QTransform stageTransform(const QRectF& stageTwips, const QSizeF& view, ScaleMode mode) {
    const double stageWidth = stageTwips.width() / TwipsPerPixel;
    const double stageHeight = stageTwips.height() / TwipsPerPixel;
    if (stageWidth <= 0 || stageHeight <= 0 || view.width() <= 0 || view.height() <= 0)
        return QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel);

    double scaleX = view.width() / stageWidth;
    double scaleY = view.height() / stageHeight;
    if (mode == ScaleMode::ShowAll) scaleX = scaleY = std::min(scaleX, scaleY);
    if (mode == ScaleMode::NoBorder) scaleX = scaleY = std::max(scaleX, scaleY);

    const double offsetX = (view.width() - stageWidth * scaleX) / 2;
    const double offsetY = (view.height() - stageHeight * scaleY) / 2;
    QTransform transform;
    transform.translate(offsetX, offsetY);
    transform.scale(scaleX / TwipsPerPixel, scaleY / TwipsPerPixel);
    transform.translate(-stageTwips.x(), -stageTwips.y());
    return transform;
}

}  // namespace swf::render
