// Gradient fills drawn across a picture, their colours read at chosen points: spread modes,
// focal radial gradients and the colour table between the records.
#include "swf/render/GradientBrush.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace {

using namespace swf;
using swf::render::gradientBrush;

const Rgba Red{255, 0, 0, 255};
const Rgba Blue{0, 0, 255, 255};

// The gradient square (-16384 ... 16384) stretched over 128 x 128 pixels, shifted by `shiftX`.
QImage paint(FillType type, Gradient gradient, double squareScale = 128.0 / 32768, double shiftX = 64) {
    FillStyle style;
    style.type = type;
    style.gradient = std::move(gradient);
    style.matrix = {squareScale, 0, 0, squareScale, shiftX, 64};
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradientBrush(style, ColorTransform{}));
    return image;
}

void expectNear(QRgb got, QRgb expected, int tolerance = 2) {
    EXPECT_NEAR(qRed(got), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(got), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(got), qBlue(expected), tolerance);
    EXPECT_NEAR(qAlpha(got), qAlpha(expected), tolerance);
}

Gradient redToBlue(SpreadMode spread = SpreadMode::Pad) {
    Gradient gradient;
    gradient.spread = spread;
    gradient.records = {{0, Red}, {255, Blue}};
    return gradient;
}

TEST(GradientBrush, LinearRunsAcrossTheSquareAndPadsBeyond) {
    // The square is half the picture wide: it spans pixels 32 ... 96.
    const QImage image = paint(FillType::LinearGradient, redToBlue(), 64.0 / 32768);
    expectNear(image.pixel(5, 64), qRgb(255, 0, 0));
    expectNear(image.pixel(64, 64), qRgb(127, 0, 128), 3);
    expectNear(image.pixel(120, 64), qRgb(0, 0, 255));
}

TEST(GradientBrush, ReflectAndRepeatBeyondTheSquare) {
    // One square width past the end: reflect runs back, repeat starts again.
    const QImage reflect = paint(FillType::LinearGradient, redToBlue(SpreadMode::Reflect), 64.0 / 32768, 0);
    const QImage repeat = paint(FillType::LinearGradient, redToBlue(SpreadMode::Repeat), 64.0 / 32768, 0);
    // Pixel 48 is a quarter of a square past the end at 32.
    expectNear(reflect.pixel(48, 64), qRgb(64, 0, 191), 4);
    expectNear(repeat.pixel(48, 64), qRgb(191, 0, 64), 4);
}

TEST(GradientBrush, RadialRunsFromTheCentreFocalFromTheFocalPoint) {
    const QImage radial = paint(FillType::RadialGradient, redToBlue());
    expectNear(radial.pixel(64, 64), qRgb(255, 0, 0), 3);
    // Pixel (64, 1) has its centre 62.5 pixels out of 64: colour 249 of the table.
    expectNear(radial.pixel(64, 1), qRgb(6, 0, 249), 2);
    expectNear(radial.pixel(127, 127), qRgb(0, 0, 255));

    Gradient focal = redToBlue();
    focal.focalPoint = 0.5;  // half way to the right edge of the circle
    const QImage focused = paint(FillType::FocalRadialGradient, focal);
    expectNear(focused.pixel(96, 64), qRgb(255, 0, 0), 6);
    // The centre is a third of the way from the focal point to the circle's left edge.
    expectNear(focused.pixel(64, 64), qRgb(170, 0, 85), 8);
}

TEST(GradientBrush, NoRecordsPaintsNothingOneRecordIsSolid) {
    EXPECT_EQ(gradientBrush(FillStyle{FillType::LinearGradient, {}, {}, {}, 0}, {}).style(), Qt::NoBrush);
    Gradient single;
    single.records = {{128, Blue}};
    const QImage image = paint(FillType::RadialGradient, single);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(64, 64), qRgb(0, 0, 255));
}

// The cache gives back the brush it made for the same style and colours, and a new one whenever
// anything that shows differs.
TEST(GradientBrushes, MadeOncePerStyleAndColourTransform) {
    FillStyle base{FillType::LinearGradient, {}, {0.01, 0, 0, 0.01, 50, 50}, redToBlue(), 0};
    swf::render::GradientBrushes brushes;
    const QBrush& first = brushes.brush(base, {});
    EXPECT_EQ(&brushes.brush(FillStyle(base), ColorTransform{}), &first);
    EXPECT_EQ(first, gradientBrush(base, {}));

    const auto changed = [&](auto change) {
        FillStyle style = base;
        ColorTransform colors;
        change(style, colors);
        return std::pair{style, colors};
    };
    const std::vector<std::pair<FillStyle, ColorTransform>> variants = {
        changed([](FillStyle& s, ColorTransform&) { s.gradient.records[1].color.g = 1; }),
        changed([](FillStyle& s, ColorTransform&) { s.gradient.records[1].ratio = 200; }),
        changed([](FillStyle& s, ColorTransform&) { s.gradient.spread = SpreadMode::Reflect; }),
        changed([](FillStyle& s, ColorTransform&) { s.gradient.interpolation = InterpolationMode::LinearRgb; }),
        changed([](FillStyle& s, ColorTransform&) { s.type = FillType::RadialGradient; }),
        changed([](FillStyle& s, ColorTransform&) { s.matrix.tx = 51; }),
        changed([](FillStyle&, ColorTransform& c) { c.aMult = 128; }),
        changed([](FillStyle&, ColorTransform& c) { c.gAdd = 1; }),
    };
    for (const auto& [style, colors] : variants) {
        const QBrush& made = brushes.brush(style, colors);
        EXPECT_NE(made, first);
        EXPECT_EQ(made, gradientBrush(style, colors));
    }
}

}  // namespace
