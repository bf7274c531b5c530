// The player's blur: a box blur run once per quality pass, along each direction. A blur of
// `size` stage pixels is a box reaching (size - 1) / 2 stage pixels either side of each pixel,
// and that reach scales with the stage. When the reach in device pixels is not whole, the two
// pixels at the ends of the box count for the fraction left over: a size of 4 reaches 2 pixels
// either way with half weight on the last. Sizes of 1 or less do not blur, however large the
// stage is drawn.
#pragma once

#include "swf/format/Filters.h"
#include "swf/render/FilterScale.h"

#include <QImage>
#include <QMargins>
#include <cstdint>
#include <vector>

namespace swf::render {

// How far a blur spreads a pixel on each side: `passes` times the whole pixels of one box.
QMargins blurMargins(const BlurAmount& blur, FilterScale scale);

class BoxBlur {
public:
    // Blurs every channel of a premultiplied ARGB image in place. Pixels beyond the image count
    // as transparent, so the image needs room (blurMargins) around what it holds.
    void blurImage(QImage& image, const BlurAmount& blur, FilterScale scale);

    // Blurs a Format_Alpha8 plane in place; pixels beyond it count as `outside`.
    void blurPlane(QImage& plane, const BlurAmount& blur, FilterScale scale, std::uint8_t outside = 0);

private:
    struct Box {
        int reach = 0;                 // whole pixels on each side at full weight
        int endWeight = 0;             // weight of the next pixel out on each side, in 1/256
        int total = 256;               // sum of the weights
        std::uint64_t reciprocal = 0;  // 2^48 / total, rounded up: dividing by total is a multiply
        bool blurs() const { return reach > 0 || endWeight > 0; }
        // The weighted sum divided by the total, rounded to nearest.
        std::uint8_t average(std::int32_t whole, int ends) const {
            const auto sum = static_cast<std::uint64_t>(whole * 256 + ends * endWeight + total / 2);
            return static_cast<std::uint8_t>((sum * reciprocal) >> 48);
        }
    };
    static Box boxOf(double size, double scale);

    // A row of `count` pixels of `channels` interleaved bytes, blurred `passes` times.
    void blurRow(std::uint8_t* row, int count, int channels, const Box& box, int passes, std::uint8_t outside);
    // Every column at once, row by row, so that memory is read in order.
    void blurColumns(std::uint8_t* bits, int rows, std::ptrdiff_t lineBytes, int rowBytes, const Box& box, int passes,
                     std::uint8_t outside);
    void blurChannels(std::uint8_t* bits, int width, int height, std::ptrdiff_t lineBytes, int channels,
                      const BlurAmount& blur, FilterScale scale, std::uint8_t outside);

    // Scratch kept between calls so that blurring allocates nothing once warmed up.
    std::vector<std::uint8_t> values_;
    std::vector<std::int32_t> sums_;
    std::vector<std::uint8_t> savedRows_;
};

}  // namespace swf::render
