#include "swf/render/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace swf::render {

namespace {
// The player takes no larger blur than this.
constexpr double MaxSize = 255.0;
}  // namespace

BoxBlur::Box BoxBlur::boxOf(double size) {
    if (!(size > 1.0)) return {};
    const double radius = (std::min(size, MaxSize) - 1.0) / 2.0;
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

int blurReach(double size, int passes) {
    if (!(size > 1.0) || passes <= 0) return 0;
    const double radius = (std::min(size, MaxSize) - 1.0) / 2.0;
    return passes * static_cast<int>(std::ceil(radius - 1.0 / 512));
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
                           double sizeX, double sizeY, int passes, std::uint8_t outside) {
    const Box boxX = boxOf(sizeX);
    const Box boxY = boxOf(sizeY);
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

void BoxBlur::blurImage(QImage& image, double sizeX, double sizeY, int passes) {
    if (image.isNull()) return;
    blurChannels(image.bits(), image.width(), image.height(), image.bytesPerLine(), 4, sizeX, sizeY, passes, 0);
}

void BoxBlur::blurPlane(QImage& plane, double sizeX, double sizeY, int passes, std::uint8_t outside) {
    if (plane.isNull()) return;
    blurChannels(plane.bits(), plane.width(), plane.height(), plane.bytesPerLine(), 1, sizeX, sizeY, passes, outside);
}

}  // namespace swf::render
