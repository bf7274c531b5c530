#include "swf/runtime/BitmapPixels.h"

namespace swf {

bool BitmapPixels::validSize(int width, int height, int swfVersion) {
    if (width <= 0 || height <= 0) return false;
    if (swfVersion < 10) return width <= 2880 && height <= 2880;
    return width <= 8191 && height <= 8191 && std::int64_t{width} * height <= 16777215;
}

BitmapPixels::BitmapPixels(int width, int height, bool transparent, std::uint32_t argb)
    : image_(width, height, QImage::Format_ARGB32_Premultiplied), transparent_(transparent) {
    image_.fill(store(argb));
}

std::uint32_t BitmapPixels::store(std::uint32_t argb) const {
    return premultiply(transparent_ ? argb : argb | 0xFF000000);
}

std::uint32_t BitmapPixels::premultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Each channel times alpha / 255, rounded to the nearest.
    const auto times = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | times(argb >> 16 & 0xFF) << 16 | times(argb >> 8 & 0xFF) << 8 | times(argb & 0xFF);
}

std::uint32_t BitmapPixels::load(std::uint32_t premultiplied) const {
    if (!transparent_) return premultiplied;
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return 0;
    // Back to the full channel, rounded to the nearest with halves rounded down.
    const auto restore = [alpha](std::uint32_t channel) {
        return std::min<std::uint32_t>(255, (channel * 255 + (alpha - 1) / 2) / alpha);
    };
    return alpha << 24 | restore(premultiplied >> 16 & 0xFF) << 16 | restore(premultiplied >> 8 & 0xFF) << 8 |
           restore(premultiplied & 0xFF);
}

std::uint32_t BitmapPixels::pixel32(int x, int y) const {
    if (!image_.rect().contains(x, y)) return 0;
    return load(stored(x, y));
}

void BitmapPixels::setPixel32(int x, int y, std::uint32_t argb) {
    if (!image_.rect().contains(x, y)) return;
    setStored(x, y, store(argb));
}

void BitmapPixels::fill(const QRect& area, std::uint32_t argb) {
    const QRect clipped = area & image_.rect();
    const std::uint32_t stored = store(argb);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
        std::fill(line + clipped.left(), line + clipped.left() + clipped.width(), stored);
    }
}

}  // namespace swf
