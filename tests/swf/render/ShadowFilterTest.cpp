// Drop shadows, glows and bevels on rows of a few pixels, worked out by hand: the blurred alpha,
// its strength, its offset, and where it lands with inner, knockout, hide object and on top.
#include "swf/render/FilterChain.h"

#include <gtest/gtest.h>

#include "PixelRows.h"

#include <numbers>
#include <vector>

namespace {

using namespace swf;
using namespace swf::render;
using rv::test::pixelRow;
using rv::test::pixelsOf;

constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb RedOpaque = 0xFFFF0000;
const Rgba Red{255, 0, 0, 255};

std::vector<QRgb> filtered(std::vector<QRgb> in, const Filter& filter, FilterScale scale = {}) {
    LayerPool pool;
    FilterChain chain(pool);
    QImage image = pixelRow(in);
    chain.apply(image, filter, scale);
    return pixelsOf(image);
}

ShadowOptions horizontalBlur(double size) {
    ShadowOptions options;
    options.blur = {size, 0, 1};
    return options;
}

TEST(GlowFilter, OuterInnerKnockoutAndStrength) {
    const std::vector<QRgb> dot{0, 0, Blue, 0, 0};
    const QRgb glow85 = qRgba(85, 0, 0, 85);
    EXPECT_EQ(filtered(dot, GlowFilter{Red, horizontalBlur(3)}), (std::vector<QRgb>{0, glow85, Blue, glow85, 0}));

    ShadowOptions strong = horizontalBlur(3);
    strong.strength = 2;
    const QRgb glow170 = qRgba(170, 0, 0, 170);
    EXPECT_EQ(filtered(dot, GlowFilter{Red, strong}), (std::vector<QRgb>{0, glow170, Blue, glow170, 0}));

    ShadowOptions knockout = horizontalBlur(3);
    knockout.knockout = true;
    EXPECT_EQ(filtered(dot, GlowFilter{Red, knockout}), (std::vector<QRgb>{0, glow85, 0, glow85, 0}));

    // Inside a solid row only the ends are near what is not the object.
    ShadowOptions inner = horizontalBlur(3);
    inner.inner = true;
    const QRgb edge = qRgba(85, 0, 170, 255);
    EXPECT_EQ(filtered({Blue, Blue, Blue, Blue, Blue}, GlowFilter{Red, inner}),
              (std::vector<QRgb>{edge, Blue, Blue, Blue, edge}));
    inner.knockout = true;
    EXPECT_EQ(filtered({Blue, Blue, Blue, Blue, Blue}, GlowFilter{Red, inner}),
              (std::vector<QRgb>{glow85, 0, 0, 0, glow85}));
}

TEST(DropShadowFilter, MovesByDistanceAtAngleAndCanHideTheObject) {
    ShadowOptions options;
    options.distance = 1;
    const QRgb black = 0xFF000000;
    EXPECT_EQ(filtered({0, Blue, 0, 0}, DropShadowFilter{{0, 0, 0, 255}, options}),
              (std::vector<QRgb>{0, Blue, black, 0}));
    // The distance follows the stage's scale.
    EXPECT_EQ(filtered({0, Blue, 0, 0}, DropShadowFilter{{0, 0, 0, 255}, options}, {2, 2}),
              (std::vector<QRgb>{0, Blue, 0, black}));
    options.compositeSource = false;
    EXPECT_EQ(filtered({0, Blue, Blue, 0}, DropShadowFilter{{0, 0, 0, 255}, options}),
              (std::vector<QRgb>{0, 0, black, black}));

    // Straight down (angle 90 degrees) moves along the column, and a half-transparent colour
    // gives a half-transparent shadow.
    options.compositeSource = true;
    options.angle = std::numbers::pi / 2;
    options.distance = 2;
    LayerPool pool;
    FilterChain chain(pool);
    QImage column(1, 4, QImage::Format_ARGB32_Premultiplied);
    column.fill(0);
    column.setPixel(0, 0, Blue);
    chain.apply(column, DropShadowFilter{{255, 0, 0, 128}, options}, {});
    EXPECT_EQ(pixelsOf(column), (std::vector<QRgb>{Blue, 0, qRgba(128, 0, 0, 128), 0}));
}

// Object pixels 2-4 of a row of 7; light along the row from the left (angle 0, distance 1):
// the highlight lands on the left edges, the shadow on the right ones.
TEST(BevelFilter, HighlightTowardsTheLightShadowAway) {
    const std::vector<QRgb> bar{0, 0, Green, Green, Green, 0, 0};
    const Rgba shadow{0, 0, 255, 255};
    ShadowOptions options;
    options.distance = 1;
    const QRgb H = RedOpaque;
    const QRgb S = Blue;
    const QRgb G = Green;

    options.inner = true;
    EXPECT_EQ(filtered(bar, BevelFilter{shadow, Red, options}), (std::vector<QRgb>{0, 0, H, G, S, 0, 0}));
    options.knockout = true;
    EXPECT_EQ(filtered(bar, BevelFilter{shadow, Red, options}), (std::vector<QRgb>{0, 0, H, 0, S, 0, 0}));
    options.knockout = false;
    options.inner = false;
    EXPECT_EQ(filtered(bar, BevelFilter{shadow, Red, options}), (std::vector<QRgb>{0, H, G, G, G, S, 0}));
    options.onTop = true;
    EXPECT_EQ(filtered(bar, BevelFilter{shadow, Red, options}), (std::vector<QRgb>{0, H, H, G, S, S, 0}));

    // A gradient bevel takes the highlight from ratio 0 and the shadow from 255.
    const std::vector<GradientRecord> colors{{0, Red}, {128, {0, 0, 0, 0}}, {255, shadow}};
    EXPECT_EQ(filtered(bar, GradientBevelFilter{colors, options}), (std::vector<QRgb>{0, H, H, G, S, S, 0}));
}

TEST(GradientGlowFilter, BlurredAlphaPicksItsColourFromTheGradient) {
    // From transparent at 0 to opaque red at 255: 85 of alpha is red at a third.
    const std::vector<GradientRecord> colors{{0, {0, 0, 0, 0}}, {255, Red}};
    const QRgb third = qRgba(28, 0, 0, 85);
    EXPECT_EQ(filtered({0, 0, Blue, 0, 0}, GradientGlowFilter{colors, horizontalBlur(3)}),
              (std::vector<QRgb>{0, third, Blue, third, 0}));
}

TEST(FilterChain, AppliesFiltersInOrder) {
    // A blur spreads the dot, then the colour matrix turns blue into red and triples alpha: the
    // other way round the dot would be red first and then blurred thin.
    ColorMatrixFilter blueToRed;
    blueToRed.matrix = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};
    LayerPool pool;
    FilterChain chain(pool);
    QImage image = pixelRow({0, 0, Blue, 0, 0});
    chain.apply(image, FilterList{BlurFilter{{3, 0, 1}}, blueToRed}, {});
    EXPECT_EQ(pixelsOf(image), (std::vector<QRgb>{0, RedOpaque, RedOpaque, RedOpaque, 0}));
}

TEST(FilterMargins, GrowWithBlurDistanceAndStageScale) {
    ShadowOptions shadow;
    shadow.blur = {4, 10, 1};
    shadow.distance = 3;  // angle 0: to the right
    EXPECT_EQ(filterMargins({DropShadowFilter{{}, shadow}}, {}), QMargins(2, 5, 2 + 3, 5));
    EXPECT_EQ(filterMargins({BevelFilter{{}, {}, shadow}}, {}), QMargins(5, 5, 5, 5));
    EXPECT_EQ(filterMargins({BlurFilter{{4, 4, 1}}, GlowFilter{{}, shadow}}, {2, 1}),
              QMargins(3 + 3, 2 + 5, 3 + 3, 2 + 5));
    shadow.inner = true;
    EXPECT_EQ(filterMargins({DropShadowFilter{{}, shadow}, ColorMatrixFilter{}, ConvolutionFilter{}}, {}), QMargins());
    EXPECT_TRUE(fitsFilterLimits({8191, 2048}));
    EXPECT_FALSE(fitsFilterLimits({8192, 1}));
    EXPECT_FALSE(fitsFilterLimits({4096, 4097}));
}

}  // namespace
