// The renderer keeps the last stage picture while nothing it shows has changed, and draws again
// on every change that shows: each case changes one thing and expects the picture a fresh
// renderer draws of the new state.
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"

#include <functional>

using namespace rv::test;

namespace {

constexpr QSize Size(100, 100);
const QTransform ToPixels = QTransform::fromScale(1.0 / Px, 1.0 / Px);
const swf::Rgba White{255, 255, 255, 255};

swf::Shape square(int x0, int y0, int x1, int y1, swf::FillStyle fill) {
    return shape({fill}, rectangle(x0, y0, x1, y1, 0, 1));
}

// A red square, a bar that morphs, a sprite holding a green square, and a mask over a blue one.
class UnchangedFrames : public ::testing::Test {
protected:
    UnchangedFrames() {
        scene.define(1, square(0, 0, 20, 20, solid(255, 0, 0)));
        scene.define(2, wideningBar(60, 80, 20, 60));
        scene.define(3, square(0, 0, 10, 10, solid(0, 255, 0)));
        scene.define(4, square(70, 0, 85, 100, solid(0, 0, 0)));
        scene.define(5, square(60, 0, 100, 40, solid(0, 0, 255)));
        scene.place(1, 1, translation(5, 5));
        scene.place(2, 2);
        sprite = &scene.placeSprite(3, 10, translation(40, 20));
        scene.place(1, 3, {}, sprite);
        scene.place(4, 4).clipDepth = 5;
        scene.place(5, 5);
    }

    QImage draw(swf::render::Renderer& r, swf::Rgba background = White, QSize size = Size) {
        return r.drawStage(scene.root(), background, size, ToPixels);
    }
    QImage fresh() {
        swf::render::Renderer r(scene.movie());
        return draw(r);
    }

    Scene scene;
    swf::MovieClip* sprite = nullptr;
    swf::render::Renderer renderer{scene.movie()};
};

TEST_F(UnchangedFrames, AreNotDrawnAgain) {
    const QImage first = draw(renderer);
    EXPECT_EQ(renderer.framesDrawn(), 1u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(draw(renderer), first);
    EXPECT_EQ(renderer.framesDrawn(), 1u);
}

struct Change {
    const char* name;
    std::function<void(Scene&, swf::MovieClip&)> apply;
};

class ChangedFrames : public UnchangedFrames, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedFrames, AreDrawnAgainAsAFreshRendererDrawsThem) {
    const QImage before = draw(renderer);
    GetParam().apply(scene, *sprite);
    const QImage after = draw(renderer);
    EXPECT_EQ(renderer.framesDrawn(), 2u);
    EXPECT_NE(after, before) << "the change does not show";
    EXPECT_EQ(after, fresh());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedFrames,
    ::testing::Values(
        Change{"Moved", [](Scene& s, swf::MovieClip&) { s.rootObject(1).matrix.tx += 3 * Px; }},
        Change{"Recoloured", [](Scene& s, swf::MovieClip&) { s.rootObject(1).colorTransform.gAdd = 255; }},
        Change{"Hidden", [](Scene& s, swf::MovieClip&) { s.rootObject(1).visible = false; }},
        Change{"MorphRatio",
               [](Scene& s, swf::MovieClip&) { static_cast<swf::MorphObject&>(s.rootObject(2)).ratio = 40000; }},
        Change{"BlendMode", [](Scene& s, swf::MovieClip&) { s.rootObject(1).blendMode = 10; }},  // invert
        Change{"NestedChildMoved", [](Scene&, swf::MovieClip& sprite) { sprite.childAt(1)->matrix.ty += 5 * Px; }},
        Change{"ChildRemoved", [](Scene&, swf::MovieClip& sprite) { sprite.removeChild(1); }},
        Change{"ChildAdded", [](Scene& s, swf::MovieClip& sprite) { s.place(2, 1, translation(30, 30), &sprite); }},
        Change{"DepthsSwapped",
               [](Scene& s, swf::MovieClip&) {
                   s.root().swapChildren(1, 3);
                   s.rootObject(3).matrix.tx = 45 * Px;
               }},
        Change{"MaskMoved", [](Scene& s, swf::MovieClip&) { s.rootObject(4).matrix.tx -= 10 * Px; }},
        Change{"MaskDropped", [](Scene& s, swf::MovieClip&) { s.rootObject(4).clipDepth = 0; }},
        Change{"ScrollRect", [](Scene&, swf::MovieClip& sprite) { sprite.scrollRect = QRectF(0, 0, 5 * Px, 5 * Px); }},
        Change{"OpaqueBackground",
               [](Scene&, swf::MovieClip& sprite) { sprite.opaqueBackground = swf::Rgba{255, 255, 0, 255}; }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// How the stage is drawn counts as much as what it shows.
TEST_F(UnchangedFrames, ADifferentViewIsDrawnAgain) {
    const QImage first = draw(renderer);
    EXPECT_NE(draw(renderer, swf::Rgba{0, 0, 0, 255}), first);
    EXPECT_EQ(draw(renderer, swf::Rgba{0, 0, 0, 255}).size(), Size);
    EXPECT_EQ(draw(renderer, White, QSize(50, 50)).size(), QSize(50, 50));
    renderer.setQuality({false, false});
    draw(renderer, White, QSize(50, 50));
    EXPECT_EQ(renderer.framesDrawn(), 4u);
}

// A field's caret, scrolling and formats change without any of the above, so a stage showing
// one is drawn every time.
TEST_F(UnchangedFrames, TextFieldsAreDrawnEveryFrame) {
    swf::EditText field;
    field.bounds = {0, 50 * Px, 0, 20 * Px};
    scene.define(20, field);
    scene.place(30, 20);
    draw(renderer);
    draw(renderer);
    EXPECT_EQ(renderer.framesDrawn(), 2u);
}

// A script changes its bitmap's pixels behind the display list's back, so an attached one is
// drawn every time.
TEST_F(UnchangedFrames, AttachedBitmapsShowEachChangeOfTheirPixels) {
    auto pixels = std::make_shared<swf::BitmapPixels>(10, 10, false, 0xFF00FF00);
    scene.root().insertChild(30, std::make_shared<swf::BitmapObject>(scene.root().stage(), pixels, false));
    const QImage before = draw(renderer);
    pixels->fill(pixels->rect(), 0xFF0000FF);
    const QImage after = draw(renderer);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh());
}

// A filtered or cached picture, and a frame showing one, is kept while its object and the way it
// is drawn stay the same; each change inside it, to its filters or to its place draws it again.
class FilteredPictures : public UnchangedFrames, public ::testing::WithParamInterface<Change> {
protected:
    FilteredPictures() { sprite->filters = {swf::BlurFilter{{4, 4, 1}}}; }
};

TEST_P(FilteredPictures, AreKeptUntilTheyChange) {
    const QImage first = draw(renderer);
    EXPECT_EQ(draw(renderer), first);
    EXPECT_EQ(renderer.framesDrawn(), 1u);
    GetParam().apply(scene, *sprite);
    const QImage after = draw(renderer);
    EXPECT_EQ(renderer.framesDrawn(), 2u);
    EXPECT_NE(after, first) << "the change does not show";
    EXPECT_EQ(after, fresh());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilteredPictures,
    ::testing::Values(
        Change{"ChildMoved", [](Scene&, swf::MovieClip& sprite) { sprite.childAt(1)->matrix.ty += 5 * Px; }},
        Change{"ChildRecoloured", [](Scene&, swf::MovieClip& sprite) { sprite.childAt(1)->colorTransform.rAdd = 255; }},
        Change{"ChildAdded", [](Scene& s, swf::MovieClip& sprite) { s.place(2, 1, translation(30, 30), &sprite); }},
        Change{"FilterChanged",
               [](Scene&, swf::MovieClip& sprite) { sprite.filters = {swf::BlurFilter{{8, 2, 2}}}; }},
        Change{"FilterDropped", [](Scene&, swf::MovieClip& sprite) { sprite.filters.clear(); }},
        Change{"Moved", [](Scene&, swf::MovieClip& sprite) { sprite.matrix.tx += 7 * Px; }},
        Change{"Recoloured", [](Scene&, swf::MovieClip& sprite) { sprite.colorTransform.gMult = 0; }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
