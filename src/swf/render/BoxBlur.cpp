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
    box.reciprocal = ((std::uint64_t{1} << 48) + std::uint64_t(box.total) - 1) / std::uint64_t(box.total);
    return box;
}

void BoxBlur::blurRow(std::uint8_t* row, int count, int channels, const Box& box, int passes, std::uint8_t outside) {
    // values_ holds the row with `pad` pixels of `outside` on either side.
    const int pad = box.reach + 1;
    const std::size_t padded = std::size_t(count + 2 * pad) * std::size_t(channels);
    values_.assign(padded, outside);
    sums_.resize(std::size_t(channels));
    std::uint8_t* inside = values_.data() + std::size_t(pad * channels);
    std::copy(row, row + std::ptrdiff_t(count) * channels, inside);
    for (int pass = 0; pass < passes; ++pass) {
        for (int c = 0; c < channels; ++c) {
            // The window around the first pixel: pixels -reach ... reach.
            std::int32_t sum = 0;
            for (int k = -box.reach; k <= box.reach; ++k) sum += inside[std::ptrdiff_t(k) * channels + c];
            sums_[std::size_t(c)] = sum;
        }
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                const std::uint8_t* at = inside + std::ptrdiff_t(i) * channels + c;
                std::int32_t& sum = sums_[std::size_t(c)];
                const int ends = at[-std::ptrdiff_t(pad) * channels] + at[std::ptrdiff_t(pad) * channels];
                row[std::ptrdiff_t(i) * channels + c] = box.average(sum, ends);
                sum += at[std::ptrdiff_t(box.reach + 1) * channels] - at[-std::ptrdiff_t(box.reach) * channels];
            }
        }
        std::copy(row, row + std::ptrdiff_t(count) * channels, inside);
    }
}

void BoxBlur::blurColumns(std::uint8_t* bits, int rows, std::ptrdiff_t lineBytes, int rowBytes, const Box& box,
                          int passes, std::uint8_t outside) {
    // Rows already overwritten are read back from a ring of saved copies; rows below the one being
    // written are still as they were.
    const int ringRows = 2 * box.reach + 3;
    savedRows_.resize(std::size_t(ringRows) * std::size_t(rowBytes));
    sums_.resize(std::size_t(rowBytes));
    values_.assign(std::size_t(rowBytes), outside);
    const std::uint8_t* outsideRow = values_.data();
    int written = 0;  // rows [0, written) hold this pass's output
    for (int pass = 0; pass < passes; ++pass) {
        auto saved = [&](int y) { return savedRows_.data() + std::size_t(y % ringRows) * std::size_t(rowBytes); };
        auto input = [&](int y) -> const std::uint8_t* {
            if (y < 0 || y >= rows) return outsideRow;
            return y < written ? saved(y) : bits + y * lineBytes;
        };
        written = 0;
        std::fill(sums_.begin(), sums_.end(), 0);
        for (int k = -box.reach; k <= box.reach; ++k) {
            const std::uint8_t* in = input(k);
            for (int i = 0; i < rowBytes; ++i) sums_[std::size_t(i)] += in[i];
        }
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* out = bits + y * lineBytes;
            std::copy(out, out + rowBytes, saved(y));
            written = y + 1;
            const std::uint8_t* above = input(y - box.reach - 1);
            const std::uint8_t* below = input(y + box.reach + 1);
            const std::uint8_t* leaving = input(y - box.reach);
            for (int i = 0; i < rowBytes; ++i) {
                const int ends = above[i] + below[i];
                out[i] = box.average(sums_[std::size_t(i)], ends);
                sums_[std::size_t(i)] += below[i] - leaving[i];
            }
        }
    }
}

void BoxBlur::blurChannels(std::uint8_t* bits, int width, int height, std::ptrdiff_t lineBytes, int channels,
                           const BlurAmount& blur, FilterScale scale, std::uint8_t outside) {
    const Box boxX = boxOf(blur.x, scale.x);
    const Box boxY = boxOf(blur.y, scale.y);
    const int passes = blur.passes;
    if (passes <= 0) return;
    if (boxX.blurs())
        for (int y = 0; y < height; ++y) blurRow(bits + y * lineBytes, width, channels, boxX, passes, outside);
    if (boxY.blurs()) blurColumns(bits, height, lineBytes, width * channels, boxY, passes, outside);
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
