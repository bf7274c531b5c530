// What the renderer does above single shapes: colour transforms, sprites, clip layers,
// gradients, morphs and bitmap fills.
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "swf/runtime/MorphObject.h"

using namespace rv::test;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Blue = 0xFF0000FF;

swf::Shape square(int x0, int y0, int x1, int y1, swf::FillStyle fill) {
    return shape({fill}, rectangle(x0, y0, x1, y1, 0, 1));
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(ColorTransforms, ApplyToSolidFills) {
    Scene scene;
    scene.define(1, square(0, 0, 100, 100, solid(255, 0, 0)));
    scene.place(1, 1).colorTransform = {0, 256, 256, 256, 0, 255, 0, 0};
    EXPECT_EQ(scene.draw().pixel(50, 50), Green);
}

// The child's transform applies first, then its sprite's: red plus blue, then half transparent on white.
TEST(ColorTransforms, ComposeDownTheSpriteTree) {
    Scene scene;
    scene.define(1, square(0, 0, 20, 20, solid(255, 0, 0)));
    swf::MovieClip& inner = scene.placeSprite(1, 2, translation(40, 40));
    scene.place(1, 1, {}, &inner).colorTransform = {256, 256, 256, 256, 0, 0, 255, 0};
    scene.rootObject(1).colorTransform = {256, 256, 256, 128, 0, 0, 0, 0};
    const QImage image = scene.draw();
    EXPECT_LE(channelDistance(image.pixel(50, 50), qRgb(255, 127, 255)), 2);
    EXPECT_EQ(image.pixel(30, 30), White);  // the sprite's matrix moved the square
}

TEST(ClipLayers, MaskTheDepthsUpToTheClipDepthOnly) {
    Scene scene;
    scene.define(1, square(0, 0, 50, 100, solid(0, 0, 0)));     // left half: the mask
    scene.define(2, square(0, 0, 100, 100, solid(0, 0, 255)));  // masked
    scene.define(3, square(60, 60, 100, 100, solid(0, 255, 0)));
    scene.place(1, 1).clipDepth = 2;
    scene.place(2, 2);
    scene.place(3, 3);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(25, 50), Blue);   // inside the mask; the mask itself is not drawn
    EXPECT_EQ(image.pixel(75, 30), White);  // masked away
    EXPECT_EQ(image.pixel(80, 80), Green);  // above the clip depth
}

TEST(ClipLayers, AMaskInsideASpriteMasksOnlyThatSprite) {
    Scene scene;
    scene.define(1, square(0, 0, 50, 100, solid(0, 0, 0)));
    scene.define(2, square(0, 0, 100, 50, solid(0, 0, 255)));
    scene.define(3, square(0, 50, 100, 100, solid(255, 0, 0)));
    swf::MovieClip& inner = scene.placeSprite(1, 10);
    scene.place(1, 1, {}, &inner).clipDepth = 5;
    scene.place(2, 2, {}, &inner);
    scene.place(2, 3);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(25, 25), Blue);
    EXPECT_EQ(image.pixel(75, 25), White);
    EXPECT_EQ(image.pixel(75, 75), Red);  // the root's own shape
}

TEST(ClipLayers, ASpriteMasksWithAllItsShapes) {
    Scene scene;
    scene.define(1, square(0, 0, 30, 100, solid(0, 0, 0)));
    scene.define(2, square(70, 0, 100, 100, solid(0, 0, 0)));
    scene.define(3, square(0, 0, 100, 100, solid(0, 0, 255)));
    swf::MovieClip& mask = scene.placeSprite(1, 10);
    scene.place(1, 1, {}, &mask);
    scene.place(2, 2, {}, &mask);
    scene.rootObject(1).clipDepth = 2;
    scene.place(2, 3);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(15, 50), Blue);
    EXPECT_EQ(image.pixel(50, 50), White);
    EXPECT_EQ(image.pixel(85, 50), Blue);
}

swf::FillStyle linearGradient(std::vector<swf::GradientRecord> records, swf::SpreadMode spread) {
    swf::FillStyle style;
    style.type = swf::FillType::LinearGradient;
    style.gradient.records = std::move(records);
    style.gradient.spread = spread;
    // The gradient square's width becomes pixels 25 ... 75.
    style.matrix = {50.0 * Px / 32768, 0, 0, 50.0 * Px / 32768, 50.0 * Px, 50.0 * Px};
    return style;
}

TEST(Gradients, RunAcrossTheSquareTheMatrixPlaces) {
    Scene scene;
    scene.define(1, square(0, 0, 100, 100,
                           linearGradient({{0, {0, 0, 0, 255}}, {255, {255, 255, 255, 255}}}, swf::SpreadMode::Pad)));
    scene.place(1, 1);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(5, 50), qRgb(0, 0, 0));  // padded before the start
    EXPECT_LE(channelDistance(image.pixel(50, 50), qRgb(128, 128, 128)), 8);
    EXPECT_EQ(image.pixel(95, 50), qRgb(255, 255, 255));
}

TEST(Gradients, RepeatStartsOverPastTheEnd) {
    Scene scene;
    scene.define(1,
                 square(0, 0, 100, 100,
                        linearGradient({{0, {0, 0, 0, 255}}, {255, {255, 255, 255, 255}}}, swf::SpreadMode::Repeat)));
    scene.place(1, 1);
    EXPECT_LT(qRed(scene.draw().pixel(77, 50)), 32);
}

TEST(Gradients, RecordsSharingARatioMakeAHardEdge) {
    Scene scene;
    scene.define(
        1,
        square(0, 0, 100, 100,
               linearGradient(
                   {{0, {255, 0, 0, 255}}, {128, {255, 0, 0, 255}}, {128, {0, 0, 255, 255}}, {255, {0, 0, 255, 255}}},
                   swf::SpreadMode::Pad)));
    scene.place(1, 1);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(48, 50), Red);
    EXPECT_EQ(image.pixel(52, 50), Blue);
}

TEST(Morphs, BlendEdgesAndColoursByRatio) {
    Scene scene;
    scene.define(1, wideningBar(0, 100, 20, 60));
    static_cast<swf::MorphObject&>(scene.place(1, 1)).ratio = 32768;
    const QImage image = scene.draw();
    EXPECT_LE(channelDistance(image.pixel(30, 50), qRgb(128, 0, 127)), 2);
    EXPECT_EQ(image.pixel(45, 50), White);
}

TEST(BitmapFills, RepeatTheImageAndClipOnlyShowsItOnce) {
    QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, Red);
    picture.setPixel(1, 0, Blue);
    for (const bool repeat : {true, false}) {
        swf::FillStyle fill;
        fill.type = repeat ? swf::FillType::NonSmoothedRepeatingBitmap : swf::FillType::NonSmoothedClippedBitmap;
        fill.bitmapId = 5;
        fill.matrix = {10.0 * Px, 0, 0, 10.0 * Px, 0, 0};  // one bitmap pixel per 10 screen pixels
        Scene scene;
        scene.define(5, swf::Bitmap::fromImage(5, picture));
        scene.define(1, shape({fill}, rectangle(0, 0, 40, 10, 0, 1)));
        scene.place(1, 1);
        const QImage image = scene.draw();
        EXPECT_EQ(image.pixel(5, 5), Red) << repeat;
        EXPECT_EQ(image.pixel(15, 5), Blue) << repeat;
        EXPECT_EQ(image.pixel(25, 5), repeat ? Red : White) << repeat;
    }
}

TEST(Sprites, NestingIsCutOffBeforeItExhaustsTheStack) {
    Scene scene;
    scene.define(1, square(0, 0, 100, 100, solid(255, 0, 0)));
    swf::MovieClip* list = nullptr;
    for (int level = 0; level < 1000; ++level) list = &scene.placeSprite(1, 10, {}, list);
    scene.place(1, 1, {}, list);
    EXPECT_EQ(scene.draw().pixel(50, 50), White);
}

}  // namespace
