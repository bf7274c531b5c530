// Shapes as the renderer fills and strokes them: which side of an edge a fill lies on, edges
// joined into contours, fill rules, style layers, lines and their minimum width.
#include <gtest/gtest.h>

#include "RenderFixtures.h"

using namespace rv::test;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

struct Probe {
    int x;
    int y;
    QRgb expected;
};

struct FillCase {
    const char* name;
    swf::Shape shape;
    std::vector<Probe> probes;
};

swf::StyleChange styles(std::optional<std::pair<int, int>> move, std::uint32_t fill0, std::uint32_t fill1) {
    swf::StyleChange change;
    if (move) {
        change.moveX = move->first * Px;
        change.moveY = move->second * Px;
    }
    change.fill0 = fill0;
    change.fill1 = fill1;
    return change;
}

swf::StraightEdge to(int x, int y) { return {x * Px, y * Px}; }

swf::ShapeRecords join(std::initializer_list<swf::ShapeRecords> parts) {
    swf::ShapeRecords all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

swf::Shape windingShape(bool nonZero) {
    swf::Shape result = shape({solid(255, 0, 0)}, join({rectangle(10, 10, 50, 50, 0, 1), rectangle(30, 30, 70, 70, 0, 1)}));
    result.usesFillWindingRule = nonZero;
    return result;
}

// Fill 0's edges run backwards, so the hole turns against the outline and stays open under
// the non-zero rule too.
swf::Shape holeShape(bool nonZero) {
    swf::Shape result =
        shape({solid(255, 0, 0)}, join({rectangle(10, 10, 50, 50, 0, 1), rectangle(20, 20, 40, 40, 1, 0)}));
    result.usesFillWindingRule = nonZero;
    return result;
}

swf::Shape layeredShape() {
    swf::StyleChange newStyles = styles(std::pair{30, 30}, 0, 1);
    newStyles.newStyles = swf::StyleChange::NewStyles{{solid(0, 0, 255)}, {}};
    return shape({solid(255, 0, 0)}, join({rectangle(10, 10, 50, 50, 0, 1),
                                            {newStyles, to(70, 30), to(70, 70), to(30, 70), to(30, 30)}}));
}

class ShapeFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(ShapeFills, PaintTheSidesTheRecordsName) {
    Scene scene;
    scene.define(1, GetParam().shape);
    scene.place(1, 1);
    const QImage image = scene.draw();
    for (const Probe& probe : GetParam().probes)
        EXPECT_EQ(image.pixel(probe.x, probe.y), probe.expected) << "at " << probe.x << "," << probe.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeFills,
    ::testing::Values(
        FillCase{"FillOneOnTheRight", shape({solid(255, 0, 0)}, rectangle(10, 10, 50, 50, 0, 1)),
                 {{30, 30, Red}, {5, 5, White}, {55, 30, White}}},
        FillCase{"FillZeroOnTheLeft", shape({solid(255, 0, 0)}, rectangle(10, 10, 50, 50, 1, 0)),
                 {{30, 30, Red}, {5, 5, White}}},
        // The outline comes in three pieces, the last two in reverse order.
        FillCase{"PiecesJoinedIntoOneContour",
                 shape({solid(255, 0, 0)}, {styles(std::pair{10, 10}, 0, 1), to(50, 10), to(50, 50),
                                            styles(std::pair{10, 50}, 0, 1), to(10, 10),
                                            styles(std::pair{50, 50}, 0, 1), to(10, 50)}),
                 {{15, 45, Red}, {45, 15, Red}, {30, 30, Red}, {55, 55, White}}},
        FillCase{"HoleWithFillOnTheLeftEvenOdd", holeShape(false), {{15, 15, Red}, {30, 30, White}}},
        FillCase{"HoleWithFillOnTheLeftNonZero", holeShape(true), {{15, 15, Red}, {30, 30, White}}},
        FillCase{"SharedEdgeSeparatesTwoFills",
                 shape({solid(255, 0, 0), solid(0, 0, 255)},
                       {styles(std::pair{30, 10}, 2, 1), to(30, 50), styles(std::nullopt, 0, 1), to(10, 50),
                        to(10, 10), to(30, 10), styles(std::nullopt, 0, 2), to(50, 10), to(50, 50), to(30, 50)}),
                 {{20, 30, Red}, {40, 30, Blue}, {55, 30, White}}},
        FillCase{"EvenOddLeavesOverlapEmpty", windingShape(false), {{20, 20, Red}, {40, 40, White}, {60, 60, Red}}},
        FillCase{"NonZeroFillsOverlap", windingShape(true), {{20, 20, Red}, {40, 40, Red}, {60, 60, Red}}},
        FillCase{"NewStylesDrawAbove", layeredShape(), {{20, 20, Red}, {40, 40, Blue}, {60, 60, Blue}}},
        FillCase{"StyleIndexPastTheArrayDrawsNothing", shape({solid(255, 0, 0)}, rectangle(10, 10, 50, 50, 0, 7)),
                 {{30, 30, White}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Without antialiasing a pixel is the shape's when its centre is inside, however close the edge:
// here the edges lie 1/200 of a pixel inside the centres of the outer rows and columns.
TEST(ShapeFills, PixelCentresDecideExactlyWithoutAntialiasing) {
    Scene scene;
    scene.define(1, shape({solid(255, 0, 0)}, rectangle(0, 0, 40, 40, 0, 1)));
    scene.place(1, 1, {39.99 / 40, 0, 0, 39.99 / 40, 10.505 * Px, 10.505 * Px});
    const QImage image = scene.draw();
    for (const Probe& probe : {Probe{10, 30, White}, Probe{11, 30, Red}, Probe{30, 10, White}, Probe{30, 11, Red},
                               Probe{49, 30, Red}, Probe{50, 30, White}, Probe{30, 49, Red}, Probe{30, 50, White}})
        EXPECT_EQ(image.pixel(probe.x, probe.y), probe.expected) << "at " << probe.x << "," << probe.y;
}

swf::LineStyle line(std::uint16_t widthTwips) {
    swf::LineStyle style;
    style.width = widthTwips;
    style.color = {255, 0, 0, 255};
    return style;
}

struct StrokeCase {
    const char* name;
    std::uint16_t width;
    double scale;
    std::vector<Probe> probes;
    double offset = 10.5;  // pixels, of the outline's corner
    bool fixedWidth = false;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

// An outline 40 pixels square at (offset, offset) before scaling, with no fill.
TEST_P(Strokes, FollowTheEdgesAtTheirWidth) {
    Scene scene;
    const double at = GetParam().offset;
    swf::ShapeRecords records = rectangle(0, 0, 40, 40, 0, 0, 1);
    swf::LineStyle style = line(GetParam().width);
    style.noHScale = style.noVScale = GetParam().fixedWidth;
    scene.define(1, shape({}, records, {style}));
    const double s = GetParam().scale;
    scene.place(1, 1, {s, 0, 0, s, at * Px, at * Px});
    const QImage image = scene.draw();
    for (const Probe& probe : GetParam().probes)
        EXPECT_EQ(image.pixel(probe.x, probe.y), probe.expected) << "at " << probe.x << "," << probe.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Strokes,
    ::testing::Values(StrokeCase{"WideLineCoversBothSidesOfTheEdge", 8 * Px, 1.0,
                                 {{10, 30, Red}, {7, 30, Red}, {13, 30, Red}, {16, 30, White}, {30, 30, White}}},
                      StrokeCase{"LineScalesWithTheObject", 4 * Px, 2.0, {{13, 50, Red}, {30, 50, White}}},
                      StrokeCase{"HairlineIsOnePixel", 0, 1.0, {{10, 30, Red}, {30, 30, White}}},
                      // A one-pixel line on pixel boundaries (here 10 and 50) covers two half
                      // pixels; it lies in the column to the left and the row above.
                      StrokeCase{"OnePixelLineOnABoundaryTakesTheRowAbove", Px, 1.0,
                                 {{9, 30, Red}, {10, 30, White}, {30, 9, Red}, {30, 10, White},
                                  {49, 30, Red}, {50, 30, White}, {30, 49, Red}, {30, 50, White}},
                                 10.0},
                      StrokeCase{"ScaledDownLineKeepsOnePixel", Px, 0.1, {{10, 12, Red}, {20, 20, White}}},
                      // Five pixels about x = 10 whatever the scale: centres 7.5 ... 11.5.
                      StrokeCase{"FixedWidthLineKeepsItsWidthAboutTheEdge", 5 * Px, 2.0,
                                 {{6, 30, White}, {7, 30, Red}, {11, 30, Red}, {12, 30, White}, {30, 30, White}},
                                 10.0, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
