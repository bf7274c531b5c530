#include "swf/render/ColorEffects.h"

namespace swf::render {

QColor toQColor(const Rgba& color) { return QColor(color.r, color.g, color.b, color.a); }

QColor transformed(const Rgba& color, const ColorTransform& transform) {
    return toQColor(transform.isIdentity() ? color : transform.apply(color));
}

QImage transformed(const QImage& image, const ColorTransform& transform) {
    if (transform.isIdentity() || image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb straight = qUnpremultiply(line[x]);
            const Rgba result = transform.apply({static_cast<std::uint8_t>(qRed(straight)),
                                                 static_cast<std::uint8_t>(qGreen(straight)),
                                                 static_cast<std::uint8_t>(qBlue(straight)),
                                                 static_cast<std::uint8_t>(qAlpha(straight))});
            line[x] = qPremultiply(qRgba(result.r, result.g, result.b, result.a));
        }
    }
    return out;
}

}  // namespace swf::render
