// The box blur on rows and columns small enough to work out by hand.
#include "swf/render/BoxBlur.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using swf::BlurAmount;
using swf::render::blurMargins;
using swf::render::BoxBlur;

QImage plane(const std::vector<int>& values, bool vertical = false) {
    const int n = static_cast<int>(values.size());
    QImage image(vertical ? 1 : n, vertical ? n : 1, QImage::Format_Alpha8);
    for (int i = 0; i < n; ++i) image.scanLine(vertical ? i : 0)[vertical ? 0 : i] = static_cast<uchar>(values[i]);
    return image;
}

std::vector<int> values(const QImage& image) {
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.push_back(image.constScanLine(y)[x]);
    return out;
}

struct BlurCase {
    const char* what;
    double size;
    int passes;
    std::vector<int> in;
    std::vector<int> out;
};

const BlurCase Cases[] = {
    {"a box of 3 spreads a pixel over three", 3, 1, {0, 0, 255, 0, 0}, {0, 85, 85, 85, 0}},
    {"a box of 4 weighs its ends by half", 4, 1, {0, 0, 255, 0, 0}, {32, 64, 64, 64, 32}},
    {"two passes of 3", 3, 2, {0, 0, 255, 0, 0}, {28, 57, 85, 57, 28}},
    {"sizes of 1 or less do not blur", 1, 3, {0, 0, 255, 0, 0}, {0, 0, 255, 0, 0}},
    {"no passes, no blur", 9, 0, {0, 0, 255, 0, 0}, {0, 0, 255, 0, 0}},
    {"flat stays flat away from the edges", 3, 1, {90, 90, 90, 90}, {60, 90, 90, 60}},
};

TEST(BoxBlur, RowsFollowTheBox) {
    BoxBlur blur;
    for (const BlurCase& c : Cases) {
        SCOPED_TRACE(c.what);
        QImage row = plane(c.in);
        blur.blurPlane(row, BlurAmount{c.size, 0, c.passes}, {});
        EXPECT_EQ(values(row), c.out);
        QImage column = plane(c.in, true);
        blur.blurPlane(column, BlurAmount{0, c.size, c.passes}, {});
        EXPECT_EQ(values(column), c.out);
    }
}

TEST(BoxBlur, OutsideValueFillsBeyondTheEdges) {
    BoxBlur blur;
    QImage row = plane({0, 0, 0, 0});
    blur.blurPlane(row, BlurAmount{3, 0, 1}, {}, 255);
    EXPECT_EQ(values(row), (std::vector<int>{85, 0, 0, 85}));
}

TEST(BoxBlur, ImagesBlurEveryChannel) {
    QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    image.setPixel(1, 0, qRgba(30, 60, 90, 255));
    BoxBlur().blurImage(image, BlurAmount{3, 0, 1}, {});
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, 0), qRgba(10, 20, 30, 85)) << x;
}

// The box's reach, (size - 1) / 2, scales with the stage; its width does not.
TEST(BoxBlur, ReachScalesWithTheStage) {
    BoxBlur blur;
    QImage row = plane({0, 0, 255, 0, 0});
    blur.blurPlane(row, BlurAmount{2, 0, 1}, {2, 2});
    EXPECT_EQ(values(row), (std::vector<int>{0, 85, 85, 85, 0}));
    row = plane({0, 0, 255, 0, 0});
    blur.blurPlane(row, BlurAmount{1, 0, 1}, {4, 4});
    EXPECT_EQ(values(row), (std::vector<int>{0, 0, 255, 0, 0}));
}

TEST(BoxBlur, MarginsAreWholePixelsPerPass) {
    EXPECT_EQ(blurMargins({4, 3, 1}, {}), QMargins(2, 1, 2, 1));  // a default blur grows a picture by 2
    EXPECT_EQ(blurMargins({3, 3, 2}, {}), QMargins(2, 2, 2, 2));
    EXPECT_EQ(blurMargins({10, 10, 3}, {}), QMargins(15, 15, 15, 15));
    EXPECT_EQ(blurMargins({2, 5, 1}, {2, 0.5}), QMargins(1, 1, 1, 1));
    EXPECT_EQ(blurMargins({1, 1, 3}, {8, 8}), QMargins());
    EXPECT_EQ(blurMargins({8, 8, 0}, {}), QMargins());
    EXPECT_EQ(blurMargins({1000, 1000, 1}, {}), QMargins(127, 127, 127, 127));  // the player takes no blur above 255
}

}  // namespace
