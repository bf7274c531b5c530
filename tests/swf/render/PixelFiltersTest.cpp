// The colour matrix, convolution and displacement map filters on pixels worked out by hand.
#include "swf/render/PixelFilters.h"
#include "swf/runtime/BitmapPixels.h"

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

// A map whose red channel is 192 moves by (192 - 128) * 4 / 256 = 1 pixel: each pixel it covers
// shows its right neighbour; 128 keeps the pixel. The last pixel fetches from beyond the row,
// which each mode answers its own way.
TEST(DisplacementMap, PixelsComeFromWhereTheMapPointsAndTheModeAnswersBeyondTheEdge) {
    const QRgb a = grey(10), b = grey(20), c = grey(30), d = grey(40);
    DisplacementMapFilter filter;
    filter.map = std::make_shared<BitmapPixels>(4, 1, false, 0xFFC00000);
    filter.map->setPixel32(2, 0, 0xFF800000);
    filter.componentX = 1;  // red
    filter.scaleX = 4;
    filter.color = {255, 0, 0, 255};
    const struct {
        DisplacementMode mode;
        QRgb last;
    } cases[] = {{DisplacementMode::Wrap, a},
                 {DisplacementMode::Clamp, d},
                 {DisplacementMode::Ignore, d},
                 {DisplacementMode::Color, qRgba(255, 0, 0, 255)}};
    LayerPool pool;
    for (const auto& [mode, last] : cases) {
        filter.mode = mode;
        QImage image = pixelRow({a, b, c, d});
        applyDisplacementMap(image, filter, {}, {}, pool);
        EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{b, c, c, last})) << int(mode);
    }
}

// The map starts at the object's corner moved by the map point; pixels it leaves out stay.
TEST(DisplacementMap, TheMapLiesAtItsPointFromTheObjectsCorner) {
    const QRgb a = grey(10), b = grey(20), c = grey(30), d = grey(40);
    DisplacementMapFilter filter;
    filter.map = std::make_shared<BitmapPixels>(1, 1, false, 0xFFC00000);
    filter.componentX = 1;
    filter.scaleX = 4;
    filter.mapX = 1;
    QImage image = pixelRow({a, b, c, d});
    LayerPool pool;
    applyDisplacementMap(image, filter, {1, 0}, {}, pool);  // the object starts at pixel 1
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{a, b, d, d}));
}

}  // namespace
