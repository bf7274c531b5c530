#include "swf/render/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace swf::render {

namespace {

// The player takes no larger blur than this.
constexpr double MaxSize = 255.0;

// The reach of one box in device pixels; 0 when the blur does not blur.
double radiusOf(double size, double scale) {
    if (!(size > 1.0) || !(scale > 0.0)) return 0.0;
    return (std::min(size, MaxSize) - 1.0) / 2.0 * scale;
}

int wholeReach(double size, double scale, int passes) {
    if (passes <= 0) return 0;
    // A fraction too small to weigh anything does not count as a pixel more.
    return passes * static_cast<int>(std::ceil(radiusOf(size, scale) - 1.0 / 512));
}

}  // namespace

QMargins blurMargins(const BlurAmount& blur, FilterScale scale) {
    const int x = wholeReach(blur.x, scale.x, blur.passes);
    const int y = wholeReach(blur.y, scale.y, blur.passes);
    return {x, y, x, y};
}

BoxBlur::Box BoxBlur::boxOf(double size, double scale) {
    const double radius = radiusOf(size, scale);
    Box box;
    box.reach = static_cast<int>(std::floor(radius));
    box.endWeight = static_cast<int>(std::lround((radius - box.reach) * 256.0));
    if (box.endWeight == 256) {
        ++box.reach;
        box.endWeight = 0;
    }
    box.total = (2 * box.reach + 1) * 256 + 2 * box.endWeight;
    return box;
}

void BoxBlur::blurLine(std::uint8_t* first, std::ptrdiff_t step, int count, const Box& box, int passes,
                       std::uint8_t outside) {
    // values_ holds the line with `pad` values of `outside` on either side; prefix_[i] is the sum
    // of the first i of them.
    const int pad = box.reach + 1;
    values_.assign(std::size_t(count + 2 * pad), outside);
    prefix_.resize(values_.size() + 1);
    for (int i = 0; i < count; ++i) values_[std::size_t(pad + i)] = first[i * step];
    for (int pass = 0; pass < passes; ++pass) {
        prefix_[0] = 0;
        for (std::size_t i = 0; i < values_.size(); ++i) prefix_[i + 1] = prefix_[i] + values_[i];
        for (int i = 0; i < count; ++i) {
            const int centre = pad + i;
            const int whole = prefix_[std::size_t(centre + box.reach + 1)] - prefix_[std::size_t(centre - box.reach)];
            const int ends = values_[std::size_t(centre - pad)] + values_[std::size_t(centre + pad)];
            const int sum = whole * 256 + ends * box.endWeight;
            first[i * step] = static_cast<std::uint8_t>((sum + box.total / 2) / box.total);
        }
        for (int i = 0; i < count; ++i) values_[std::size_t(pad + i)] = first[i * step];
    }
}

void BoxBlur::blurChannels(std::uint8_t* bits, int width, int height, std::ptrdiff_t lineBytes, int channels,
                           const BlurAmount& blur, FilterScale scale, std::uint8_t outside) {
    const Box boxX = boxOf(blur.x, scale.x);
    const Box boxY = boxOf(blur.y, scale.y);
    const int passes = blur.passes;
    if (passes <= 0) return;
    if (boxX.blurs())
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < channels; ++c)
                blurLine(bits + y * lineBytes + c, channels, width, boxX, passes, outside);
    if (boxY.blurs())
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                blurLine(bits + std::ptrdiff_t(x) * channels + c, lineBytes, height, boxY, passes, outside);
}

void BoxBlur::blurImage(QImage& image, const BlurAmount& blur, FilterScale scale) {
    if (image.isNull()) return;
    blurChannels(image.bits(), image.width(), image.height(), image.bytesPerLine(), 4, blur, scale, 0);
}

void BoxBlur::blurPlane(QImage& plane, const BlurAmount& blur, FilterScale scale, std::uint8_t outside) {
    if (plane.isNull()) return;
    blurChannels(plane.bits(), plane.width(), plane.height(), plane.bytesPerLine(), 1, blur, scale, outside);
}

}  // namespace swf::render
