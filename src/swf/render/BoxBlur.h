// The player's blur: a box blur run once per quality pass, along each direction. A box `size`
// pixels wide is centred on each pixel; when (size - 1) / 2 is not whole, the two pixels at the
// ends of the box count for the fraction left over, so a size of 4 reaches 2 pixels either way
// with half weight on the last. Sizes of 1 or less do not blur.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace swf::render {

// How far one blur spreads a pixel on each side: `passes` times the reach of one box.
int blurReach(double size, int passes);

class BoxBlur {
public:
    // Blurs every channel of a premultiplied ARGB image in place. Pixels beyond the image count
    // as transparent, so the image needs room (blurReach) around what it holds.
    void blurImage(QImage& image, double sizeX, double sizeY, int passes);

    // Blurs a Format_Alpha8 plane in place; pixels beyond it count as `outside`.
    void blurPlane(QImage& plane, double sizeX, double sizeY, int passes, std::uint8_t outside = 0);

private:
    struct Box {
        int reach = 0;      // whole pixels on each side at full weight
        int endWeight = 0;  // weight of the next pixel out on each side, in 1/256
        int total = 256;    // sum of the weights
        bool blurs() const { return reach > 0 || endWeight > 0; }
    };
    static Box boxOf(double size);

    // One channel of `count` values `step` bytes apart, blurred `passes` times.
    void blurLine(std::uint8_t* first, std::ptrdiff_t step, int count, const Box& box, int passes,
                  std::uint8_t outside);
    void blurChannels(std::uint8_t* bits, int width, int height, std::ptrdiff_t lineBytes, int channels, double sizeX,
                      double sizeY, int passes, std::uint8_t outside);

    // Scratch kept between calls so that blurring allocates nothing once warmed up.
    std::vector<std::uint8_t> values_;
    std::vector<std::int32_t> prefix_;
};

}  // namespace swf::render
