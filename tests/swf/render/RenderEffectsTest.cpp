// What the renderer does above single shapes: colour transforms, sprites, clip layers, masks set
// by scripts, gradients, morphs, bitmap fills and bitmaps scripts attach.
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/DynamicDrawing.h"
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

// A mask set by a script lies in another branch of the tree, moved by its own sprite; it is not
// drawn, and the object it masks shows only where the mask covers it.
TEST(ScriptMasks, ShowTheMaskedObjectOnlyWhereTheMaskLies) {
    Scene scene;
    scene.define(1, square(0, 0, 30, 100, solid(0, 0, 0)));
    scene.define(2, square(0, 0, 100, 100, solid(0, 0, 255)));
    swf::MovieClip& masked = scene.placeSprite(1, 10);
    scene.place(1, 2, {}, &masked);
    swf::MovieClip& holder = scene.placeSprite(2, 11, translation(10, 0));
    swf::MovieClip& mask = scene.placeSprite(1, 12, translation(20, 0), &holder);
    scene.place(1, 1, {}, &mask);
    masked.setScriptMask(&mask);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(25, 50), White);  // left of the mask
    EXPECT_EQ(image.pixel(45, 50), Blue);   // the mask, at 30 ... 60, is not drawn black
    EXPECT_EQ(image.pixel(65, 50), White);

    // Taking the mask away shows the object whole and the mask again.
    masked.setScriptMask(nullptr);
    const QImage unmasked = scene.draw();
    EXPECT_EQ(unmasked.pixel(25, 50), Blue);
    EXPECT_EQ(unmasked.pixel(45, 50), qRgb(0, 0, 0));
}

// A mask masks one object: giving it to another takes it from the first.
TEST(ScriptMasks, AMaskServesOneObjectAtATime) {
    Scene scene;
    scene.define(1, square(0, 0, 50, 100, solid(0, 0, 0)));
    scene.define(2, square(0, 0, 100, 50, solid(0, 0, 255)));
    scene.define(3, square(0, 50, 100, 100, solid(255, 0, 0)));
    swf::DisplayObject& first = scene.place(1, 2);
    swf::DisplayObject& second = scene.place(2, 3);
    swf::DisplayObject& mask = scene.place(3, 1);
    first.setScriptMask(&mask);
    second.setScriptMask(&mask);
    EXPECT_EQ(first.scriptMask(), nullptr);
    EXPECT_EQ(second.scriptMask(), &mask);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(75, 25), Blue);
    EXPECT_EQ(image.pixel(25, 75), Red);
    EXPECT_EQ(image.pixel(75, 75), White);
}

// A scroll rectangle moves what a mask holds but does not cut the area it masks.
TEST(ScriptMasks, AScrollRectangleMovesTheMaskWithoutCuttingIt) {
    Scene scene;
    scene.define(1, square(0, 0, 60, 60, solid(0, 0, 0)));
    scene.define(2, square(0, 0, 100, 100, solid(0, 0, 255)));
    swf::DisplayObject& masked = scene.place(1, 2);
    swf::MovieClip& mask = scene.placeSprite(2, 10);
    scene.place(1, 1, {}, &mask);
    mask.scrollRect = QRectF(10 * Px, 10 * Px, 20 * Px, 20 * Px);
    masked.setScriptMask(&mask);
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(45, 45), Blue);   // outside the 20-pixel window, inside the moved square
    EXPECT_EQ(image.pixel(55, 55), White);  // beyond the square moved by -10
}

// An alpha object keeps, of the layer that holds it, what it covers and clears nothing outside
// its own bounds: the margin its layer keeps for strokes and smoothing stays as it was. Its square
// ends half-way through row 50, whose pixel centre lies on the edge and so stays out.
TEST(AlphaObjects, ChangeOnlyThePixelsWithinTheirBounds) {
    Scene scene;
    scene.define(1, square(0, 0, 100, 100, solid(255, 0, 0)));
    scene.define(2, square(0, 0, 100, 100, solid(0, 0, 0)));
    swf::MovieClip& layer = scene.placeSprite(1, 10);
    layer.blendMode = 2;  // layer
    scene.place(1, 1, {}, &layer);
    scene.place(2, 2, {1, 0, 0, 0.505, 0, 0}, &layer).blendMode = 11;  // alpha, rows 0 ... 50.5
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(50, 25), Red);
    EXPECT_EQ(image.pixel(50, 50), Red);
    EXPECT_EQ(image.pixel(50, 51), Red);
}

// A clip's drawing with a red fill begun, a black line 4 pixels wide and the pen at (20, 20).
swf::DynamicDrawing& outlinedFill(Scene& scene) {
    swf::DynamicDrawing& drawing = scene.placeSprite(1, 10).ensureDrawing();
    swf::LineStyle line;
    line.width = 4 * Px;
    line.color = {0, 0, 0, 255};
    drawing.beginFill(solid(255, 0, 0));
    drawing.lineStyle(line);
    drawing.moveTo(20 * Px, 20 * Px);
    return drawing;
}

// endFill closes the outline back to its start with an edge drawn like the others: its line shows.
TEST(DrawingApi, TheEdgeThatClosesAFillIsStroked) {
    Scene scene;
    swf::DynamicDrawing& drawing = outlinedFill(scene);
    for (auto [x, y] : {std::pair{80, 20}, {80, 80}, {20, 80}}) drawing.lineTo(x * Px, y * Px);
    drawing.endFill();
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(50, 50), Red);
    EXPECT_EQ(image.pixel(20, 50), qRgb(0, 0, 0));  // the closing edge, x = 20
    EXPECT_EQ(image.pixel(80, 50), qRgb(0, 0, 0));
}

// A fill not yet ended is drawn closed, its closing edge stroked; drawing on moves that edge.
TEST(DrawingApi, AFillLeftOpenShowsItsClosingEdgeUntilTheDrawingGoesOn) {
    Scene scene;
    swf::DynamicDrawing& drawing = outlinedFill(scene);
    drawing.lineTo(80 * Px, 20 * Px);
    drawing.lineTo(80 * Px, 80 * Px);
    QImage image = scene.draw();
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));  // on the diagonal back to the start
    EXPECT_EQ(image.pixel(70, 40), Red);
    drawing.lineTo(20 * Px, 80 * Px);
    image = scene.draw();
    EXPECT_EQ(image.pixel(50, 50), Red);  // the diagonal is gone
    EXPECT_EQ(image.pixel(20, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 80), qRgb(0, 0, 0));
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

// An attached bitmap is the script's own pixels: a change shows in the next picture, and its
// bounds are its size.
TEST(AttachedBitmaps, ShowTheScriptsPixelsAsTheyChange) {
    Scene scene;
    auto pixels = std::make_shared<swf::BitmapPixels>(10, 10, false, Red);
    swf::MovieClip& root = scene.root();
    root.insertChild(1, std::make_shared<swf::BitmapObject>(root.stage(), pixels, false));
    root.childAt(1)->matrix = translation(30, 40);
    QImage image = scene.draw();
    EXPECT_EQ(image.pixel(35, 45), Red);
    EXPECT_EQ(image.pixel(41, 45), White);
    pixels->setPixel32(5, 5, Blue);
    image = scene.draw();
    EXPECT_EQ(image.pixel(35, 45), Blue);
    EXPECT_EQ(swf::localBounds(*root.childAt(1)), QRectF(0, 0, 10 * Px, 10 * Px));
}

// A cached picture lies on whole pixels; from half way between two it goes up and left, as the
// shapes' own edges give a tied pixel.
TEST(CachedPictures, FromHalfAPixelGoUpAndLeft) {
    Scene scene;
    scene.define(1, square(0, 0, 10, 10, solid(255, 0, 0)));
    scene.place(1, 1, translation(20.5, 20.5)).cacheAsBitmap = true;
    const QImage image = scene.draw();
    EXPECT_EQ(image.pixel(20, 20), Red);
    EXPECT_EQ(image.pixel(29, 29), Red);
    EXPECT_EQ(image.pixel(30, 25), White);
    EXPECT_EQ(image.pixel(25, 30), White);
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
