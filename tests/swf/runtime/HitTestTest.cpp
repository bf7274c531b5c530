// Exact hit tests: the filled area and the lines of shapes count, not their bounds; matrices,
// masks and hidden objects are honoured; the topmost object is found first.
#include "../input/InputFixtures.h"
#include "../input/InputRun.h"
#include "swf/runtime/HitTest.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <gtest/gtest.h>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;

constexpr uint16_t kTriangle = 1, kSquare = 2, kLine = 3;

Shape lineOnly() {
    Shape shape;
    shape.lines = {LineStyle{200, {0, 0, 0, 255}, {}, {}}};
    shape.line(1).moveTo(0, 1000).lineTo(4000, 1000);
    return shape;
}

Tags shapes() {
    Tags tags;
    tags.defineShape(kTriangle, rv::test::triangle(2000))
        .defineShape(kSquare, rv::test::square(2000))
        .defineShape(kLine, lineOnly());
    return tags;
}

Placement at(uint16_t depth, uint16_t character, Matrix matrix) {
    Placement p;
    p.depth = depth;
    p.character = character;
    p.matrix = matrix;
    return p;
}

const swf::DisplayObject& object(InputRun& run, int depth) { return *run.player().root().childAt(depth); }

struct PointCase {
    const char* name;
    Placement placement;
    double x, y;  // pixels
    bool hit;
};

class HitsPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(HitsPoint, AnswersForTheShapeItself) {
    Tags tags = shapes();
    tags.placeObject2(GetParam().placement).showFrame().end();
    InputRun run(tags);
    ASSERT_TRUE(run.loaded());
    const QPointF point(GetParam().x * 20, GetParam().y * 20);
    EXPECT_EQ(swf::hitsPoint(object(run, GetParam().placement.depth), point, true), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitsPoint,
    ::testing::Values(PointCase{"inside_the_triangle", at(1, kTriangle, {}), 10, 10, true},
                      PointCase{"in_its_bounds_off_its_area", at(1, kTriangle, {}), 90, 90, false},
                      PointCase{"outside_everything", at(1, kTriangle, {}), 150, 10, false},
                      PointCase{"moved", at(1, kTriangle, Matrix::translation(2000, 0)), 110, 10, true},
                      PointCase{"moved_away", at(1, kTriangle, Matrix::translation(2000, 0)), 10, 10, false},
                      // Doubled, the triangle reaches (150, 40); mirrored, it lies left of x = 0.
                      PointCase{"scaled", at(1, kTriangle, Matrix::scale(2, 2)), 150, 40, true},
                      PointCase{"mirrored", at(1, kTriangle, Matrix::scale(-1, 1, 4000, 0)), 190, 5, true},
                      PointCase{"mirrored_off", at(1, kTriangle, Matrix::scale(-1, 1, 4000, 0)), 102, 5, false},
                      PointCase{"flattened_hits_nothing", at(1, kSquare, Matrix::scale(0, 1)), 0, 10, false},
                      PointCase{"on_a_line", at(1, kLine, {}), 100, 52, true},
                      PointCase{"beside_a_line", at(1, kLine, {}), 100, 60, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HitTest, MasksLimitWhatTheyCover) {
    Tags tags = shapes();
    Placement mask = at(1, kTriangle, {});
    mask.clipDepth = 2;
    tags.placeObject2(mask).placeObject2(at(2, kSquare, {})).showFrame().end();
    InputRun run(tags);
    swf::Stage& stage = run.player().stage();
    EXPECT_EQ(swf::objectAt(stage, {200, 200}, nullptr), &object(run, 2));
    EXPECT_EQ(swf::objectAt(stage, {1800, 1800}, nullptr), nullptr);  // under the square, off the mask
}

TEST(HitTest, TheTopmostObjectIsFoundAndHiddenOrExcludedOnesAreNot) {
    Tags tags = shapes();
    tags.placeObject2(at(1, kSquare, {})).placeObject2(at(2, kTriangle, {})).showFrame().end();
    InputRun run(tags);
    swf::Stage& stage = run.player().stage();
    const QPointF onBoth(200, 200);
    EXPECT_EQ(swf::objectAt(stage, onBoth, nullptr), &object(run, 2));
    EXPECT_EQ(swf::objectAt(stage, onBoth, &object(run, 2)), &object(run, 1));
    const_cast<swf::DisplayObject&>(object(run, 2)).visible = false;
    EXPECT_EQ(swf::objectAt(stage, onBoth, nullptr), &object(run, 1));
    EXPECT_TRUE(swf::hitsPoint(object(run, 2), onBoth, false));
    EXPECT_FALSE(swf::hitsPoint(object(run, 2), onBoth, true));
}

}  // namespace
