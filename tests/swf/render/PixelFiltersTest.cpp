// The colour matrix and convolution filters on pixels worked out by hand.
#include "swf/render/PixelFilters.h"

#include <gtest/gtest.h>

#include "PixelRows.h"

#include <vector>

namespace {

using namespace swf;
using namespace swf::render;
using rv::test::pixelRow;
using rv::test::pixelsOf;

QRgb grey(int v) { return qRgba(v, v, v, 255); }

TEST(ColorMatrix, RowsMixStraightChannelsWithOffsets) {
    ColorMatrixFilter swap;
    swap.matrix = {0, 0, 1, 0, 0,   // red from blue
                   0, 1, 0, 0, 10,  // green plus 10
                   1, 0, 0, 0, 0,   // blue from red
                   0, 0, 0, 1, 0};  // alpha kept
    QImage image = pixelRow({qRgba(200, 100, 50, 255), qRgba(0, 250, 0, 255)});
    applyColorMatrix(image, swap);
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{qRgba(50, 110, 200, 255), qRgba(0, 255, 0, 255)}));

    // Halving alpha works on straight colour: the colour stays, its coverage halves.
    ColorMatrixFilter half;
    half.matrix[18] = 0.5f;
    image = pixelRow({qRgba(200, 100, 50, 255)});
    applyColorMatrix(image, half);
    EXPECT_EQ(image.pixel(0, 0), qPremultiply(qRgba(200, 100, 50, 128)));
}

TEST(Convolution, EdgesClampOrTakeTheDefaultColour) {
    ConvolutionFilter average{3, 1, 3, 0, {1, 1, 1}, {0, 0, 0, 255}, true, true};
    QImage image = pixelRow({grey(10), grey(20), grey(30)});
    LayerPool pool;
    applyConvolution(image, average, pool);
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{grey(13), grey(20), grey(27)}));

    average.clamp = false;
    average.bias = 5;
    image = pixelRow({grey(10), grey(20), grey(30)});
    applyConvolution(image, average, pool);
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{grey(15), grey(25), grey(22)}));
}

TEST(Convolution, AlphaIsConvolvedUnlessPreserved) {
    LayerPool pool;
    ConvolutionFilter spread{3, 1, 3, 0, {1, 1, 1}, {0, 0, 0, 0}, false, false};
    QImage image = pixelRow({0, 0xFFFFFFFF, 0});
    applyConvolution(image, spread, pool);
    const QRgb third = qRgba(85, 85, 85, 85);
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{third, third, third}));

    // A 2 x 2 matrix and a divisor of 0, which counts as 1: each pixel plus its right neighbour.
    ConvolutionFilter pairs{2, 2, 0, 0, {1, 1, 0, 0}, {0, 0, 0, 0}, true, true};
    image = pixelRow({grey(10), grey(20), grey(30)});
    applyConvolution(image, pairs, pool);
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{grey(30), grey(50), grey(60)}));
}

TEST(Convolution, MatricesTooLargeOrShortAreLeftOut) {
    LayerPool pool;
    const std::vector<QRgb> before{grey(10), grey(20), grey(30)};
    QImage image = pixelRow(before);
    applyConvolution(image, ConvolutionFilter{16, 1, 1, 0, std::vector<float>(16, 1.0f), {}, true, true}, pool);
    applyConvolution(image, ConvolutionFilter{3, 3, 1, 0, {1, 2, 3}, {}, true, true}, pool);
    EXPECT_EQ(pixelsOf(image), before);
}

}  // namespace
