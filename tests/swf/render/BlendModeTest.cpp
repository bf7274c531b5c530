// Blend modes composed pixel by pixel, checked against the modes' formulas worked by hand.
#include "swf/render/BlendMode.h"

#include <gtest/gtest.h>

namespace {

using swf::render::BlendMode;
using swf::render::composite;

QImage filled(QSize size, QRgb premultiplied) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

QRgb composedPixel(BlendMode mode, QRgb source, QRgb below) {
    QImage target = filled({1, 1}, below);
    composite(target, {0, 0}, filled({1, 1}, source), mode);
    return target.pixel(0, 0);
}

struct BlendCase {
    const char* what;
    BlendMode mode;
    QRgb source;  // premultiplied
    QRgb below;   // premultiplied
    QRgb expected;
};

// Opaque source (200, 100, 50) over opaque (100, 200, 255) unless said otherwise.
constexpr QRgb Source = 0xFFC86432;
constexpr QRgb Below = 0xFF64C8FF;

const BlendCase Cases[] = {
    {"normal, half-transparent blue over opaque", BlendMode::Normal, 0x80000080, 0xFFC86432, 0xFF643299},
    {"layer composes as normal", BlendMode::Layer, 0x80000080, 0xFFC86432, 0xFF643299},
    {"multiply: s*d", BlendMode::Multiply, Source, Below, qRgba(78, 78, 50, 255)},
    {"screen: s+d-s*d", BlendMode::Screen, Source, Below, qRgba(222, 222, 255, 255)},
    {"lighten: max", BlendMode::Lighten, Source, Below, qRgba(200, 200, 255, 255)},
    {"darken: min", BlendMode::Darken, Source, Below, qRgba(100, 100, 50, 255)},
    {"difference: |s-d|", BlendMode::Difference, Source, Below, qRgba(100, 100, 205, 255)},
    {"add: s+d with a ceiling", BlendMode::Add, Source, qRgba(30, 60, 210, 255), qRgba(230, 160, 255, 255)},
    {"subtract: d-s with a floor", BlendMode::Subtract, Source, Below, qRgba(0, 100, 205, 255)},
    {"subtract takes away what the source covers", BlendMode::Subtract, qRgba(100, 50, 25, 128), Below,
     qRgba(0, 150, 230, 255)},
    {"add at half coverage", BlendMode::Add, qRgba(100, 50, 25, 128), Below, qRgba(200, 250, 255, 255)},
    {"overlay: by the colour below", BlendMode::Overlay, Source, Below, qRgba(157, 188, 255, 255)},
    {"hard light: by the colour above", BlendMode::HardLight, Source, Below, qRgba(188, 157, 100, 255)},
    {"invert: the colour below inverted", BlendMode::Invert, Source, Below, qRgba(155, 55, 0, 255)},
    {"invert at half coverage", BlendMode::Invert, 0x80000000, Below, qRgba(128, 127, 127, 255)},
    {"alpha: below keeps the source's alpha", BlendMode::Alpha, 0x80000000, Below, qRgba(50, 100, 128, 128)},
    {"erase: below loses the source's alpha", BlendMode::Erase, 0x40FFFFFF, Below, qRgba(75, 150, 191, 191)},
    {"multiply over nothing shows the source", BlendMode::Multiply, Source, 0, Source},
    {"multiply of nothing keeps what is below", BlendMode::Multiply, 0, Below, Below},
    // Half-covering (199, 100, 50): (Sc (1 - Da) + Dc (1 - Sa) + Sc Dc) per channel.
    {"multiply at half coverage", BlendMode::Multiply, qRgba(100, 50, 25, 128), Below, qRgba(89, 139, 152, 255)},
};

TEST(BlendModes, EveryModeFollowsItsFormula) {
    for (const BlendCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const QRgb got = composedPixel(c.mode, c.source, c.below);
        EXPECT_EQ(qRed(got), qRed(c.expected));
        EXPECT_EQ(qGreen(got), qGreen(c.expected));
        EXPECT_EQ(qBlue(got), qBlue(c.expected));
        EXPECT_EQ(qAlpha(got), qAlpha(c.expected));
    }
}

TEST(BlendModes, LayerPlacedPartlyOutsideTouchesOnlyTheOverlap) {
    QImage target = filled({4, 4}, Below);
    composite(target, {-1, 2}, filled({2, 3}, Source), BlendMode::Difference);
    const QRgb blended = qRgba(100, 100, 205, 255);
    EXPECT_EQ(target.pixel(0, 2), blended);
    EXPECT_EQ(target.pixel(0, 3), blended);
    EXPECT_EQ(target.pixel(1, 2), Below);
    EXPECT_EQ(target.pixel(0, 1), Below);
}

TEST(BlendModes, AlphaAndEraseActOnlyWithinTheObjectsRectangle) {
    QImage alpha = filled({3, 3}, Below);
    composite(alpha, {1, 1}, filled({1, 1}, 0), BlendMode::Alpha);
    EXPECT_EQ(alpha.pixel(1, 1), 0u);
    EXPECT_EQ(alpha.pixel(0, 0), Below);
    EXPECT_EQ(alpha.pixel(2, 1), Below);

    QImage erase = filled({3, 3}, Below);
    composite(erase, {1, 1}, filled({1, 1}, 0xFF000000), BlendMode::Erase);
    EXPECT_EQ(erase.pixel(1, 1), 0u);
    EXPECT_EQ(erase.pixel(0, 0), Below);
}

TEST(BlendModes, ValuesOutsideTheFormatDrawAsNormal) {
    EXPECT_EQ(swf::render::blendModeOf(0), BlendMode::Normal);
    EXPECT_EQ(swf::render::blendModeOf(14), BlendMode::HardLight);
    EXPECT_EQ(swf::render::blendModeOf(15), BlendMode::Normal);
    EXPECT_EQ(swf::render::blendModeOf(255), BlendMode::Normal);
}

// A masked layer keeps each pixel by its coverage; lone pixels at the ends of the empty runs
// the composition passes over must not be lost, nor may the parts cut off at the edges.
TEST(CompositeCovered, KeepsEachPixelByItsCoverageAcrossEmptyRuns) {
    constexpr QRgb Grey = 0xFF202020;
    QImage below = filled({40, 3}, Grey);
    QImage layer = filled({45, 1}, 0);
    QImage coverage(45, 1, QImage::Format_Alpha8);
    coverage.fill(0);
    struct Lit {
        int x;     // in the layer
        int kept;  // coverage
        QRgb expected;
    };
    const Lit lit[] = {
        {1, 255, Grey},         // cut off: left of the picture
        {3, 255, 0xFFFFFFFF},   // the picture's first column
        {10, 255, 0xFFFFFFFF},  // last of a run of eight from the layer's start
        {11, 255, 0xFFFFFFFF},  // first of the next
        {12, 0, Grey},          // not covered
        {19, 128, 0xFF909090},  // half covered: white at half over grey
        {42, 255, 0xFFFFFFFF},  // the picture's last column, in a run shorter than eight
        {44, 255, Grey},        // cut off: right of the picture
    };
    for (const Lit& pixel : lit) {
        layer.setPixel(pixel.x, 0, 0xFFFFFFFF);
        coverage.scanLine(0)[pixel.x] = static_cast<uchar>(pixel.kept);
    }
    swf::render::compositeCovered(below, {-3, 1}, layer, coverage);
    for (int x = 0; x < below.width(); ++x) {
        QRgb expected = Grey;
        for (const Lit& pixel : lit)
            if (pixel.x - 3 == x) expected = pixel.expected;
        EXPECT_EQ(below.pixel(x, 1), expected) << "column " << x;
        EXPECT_EQ(below.pixel(x, 0), Grey);
        EXPECT_EQ(below.pixel(x, 2), Grey);
    }
}

// Wholly covered runs of opaque content replace what is below; a run with a hole or a
// translucent pixel in it composes pixel by pixel.
TEST(CompositeCovered, WhollyCoveredContentReplacesWhatIsBelow) {
    constexpr QRgb Grey = 0xFF202020;
    constexpr QRgb Red = 0xFFFF0000;
    QImage below = filled({26, 1}, Grey);
    QImage layer = filled({26, 1}, Red);
    layer.setPixel(5, 0, 0);            // a hole
    layer.setPixel(13, 0, 0x80800000);  // half-transparent red
    QImage coverage(26, 1, QImage::Format_Alpha8);
    coverage.fill(255);
    swf::render::compositeCovered(below, {0, 0}, layer, coverage);
    for (int x = 0; x < below.width(); ++x) {
        const QRgb expected = x == 5 ? Grey : x == 13 ? 0xFF901010 : Red;
        EXPECT_EQ(below.pixel(x, 0), expected) << "column " << x;
    }
}

}  // namespace
