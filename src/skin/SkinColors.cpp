#include "skin/SkinColors.h"

#include <cstdlib>

#include "app/Module1.h"
#include "skin/SkinDefinition.h"

namespace rv {

namespace {

constexpr int BarTileSlot = 0;
constexpr int PlaySpriteSlot = 2;
// Luminance apart (0 ... 255) below which text is hard to read on its background.
constexpr int LeastContrast = 96;

int luminance(QRgb rgb) { return (qRed(rgb) * 299 + qGreen(rgb) * 587 + qBlue(rgb) * 114) / 1000; }

QColor averageColor(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) < 128) continue;
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    }
    if (count == 0) return QColor();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// The opaque pixel of the sprite's left half furthest in brightness from `background`.
QColor standOutColor(const QImage& sprite, const QColor& background) {
    const QImage argb = sprite.convertToFormat(QImage::Format_ARGB32);
    const int back = luminance(background.rgb());
    QColor best;
    int bestDistance = -1;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width() / 2; ++x) {
            const QRgb p = argb.pixel(x, y);
            const int distance = std::abs(luminance(p) - back);
            if (qAlpha(p) >= 128 && distance > bestDistance) {
                bestDistance = distance;
                best = QColor::fromRgb(qRgb(qRed(p), qGreen(p), qBlue(p)));
            }
        }
    }
    return best;
}

QImage skinPicture(const Module1& m, int slot) {
    if (m.SkinImages[slot].isEmpty()) return QImage();
    return QImage(SkinsFolder(m) + m.SkinImages[slot]);
}

}  // namespace

MessageColors skinMessageColors(const QImage& barTile, const QImage& playSprite) {
    MessageColors colors;
    const QColor background = averageColor(barTile);
    if (!background.isValid()) return colors;
    colors.background = background;
    const QColor icon = standOutColor(playSprite, background);
    const int back = luminance(background.rgb());
    if (icon.isValid() && std::abs(luminance(icon.rgb()) - back) >= LeastContrast)
        colors.text = icon;
    else
        colors.text = back < 128 ? Qt::white : Qt::black;
    return colors;
}

MessageColors skinMessageColors(const Module1& m) {
    return skinMessageColors(skinPicture(m, BarTileSlot), skinPicture(m, PlaySpriteSlot));
}

}  // namespace rv
