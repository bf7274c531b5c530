#include "swf/render/ColorEffects.h"

#include <algorithm>

namespace swf::render {

QColor toQColor(const Rgba& color) { return QColor(color.r, color.g, color.b, color.a); }

QColor transformed(const Rgba& color, const ColorTransform& transform) {
    return toQColor(transform.isIdentity() ? color : transform.apply(color));
}

namespace {

// Only the alpha multiplier: every premultiplied channel scales alike, no unpremultiplying.
void fadeInPlace(QImage& image, int alphaMultiplier) {
    const int factor = std::clamp(alphaMultiplier, 0, 256);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (p == 0) continue;
            line[x] =
                qRgba(qRed(p) * factor >> 8, qGreen(p) * factor >> 8, qBlue(p) * factor >> 8, qAlpha(p) * factor >> 8);
        }
    }
}

bool onlyFades(const ColorTransform& t) {
    return t.rMult == 256 && t.gMult == 256 && t.bMult == 256 && t.rAdd == 0 && t.gAdd == 0 && t.bAdd == 0 &&
           t.aAdd == 0 && t.aMult <= 256;
}

}  // namespace

void transformInPlace(QImage& image, const ColorTransform& transform) {
    if (transform.isIdentity() || image.isNull()) return;
    if (onlyFades(transform)) return fadeInPlace(image, transform.aMult);
    // Transparent pixels stay transparent unless the transform adds alpha.
    const bool keepsEmpty = transform.aAdd <= 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0 && keepsEmpty) continue;
            const QRgb straight = qUnpremultiply(line[x]);
            const Rgba result = transform.apply(
                {static_cast<std::uint8_t>(qRed(straight)), static_cast<std::uint8_t>(qGreen(straight)),
                 static_cast<std::uint8_t>(qBlue(straight)), static_cast<std::uint8_t>(qAlpha(straight))});
            line[x] = qPremultiply(qRgba(result.r, result.g, result.b, result.a));
        }
    }
}

QImage transformed(const QImage& image, const ColorTransform& transform) {
    if (transform.isIdentity() || image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    transformInPlace(out, transform);
    return out;
}

}  // namespace swf::render
