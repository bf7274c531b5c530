// Shapes and morph shapes as written by the test writer come back record for record.
#include "WrittenMovie.h"
#include "swf/format/ShapeParser.h"
#include "swf/shape/ShapeCompiler.h"

namespace {

using namespace testing_swf;

w::Gradient twoStops(w::Gradient::Spread spread = w::Gradient::Pad) {
    w::Gradient g;
    g.spread = spread;
    g.stops = {{0, {255, 0, 0, 128}}, {255, {0, 0, 255, 255}}};
    return g;
}

// A square outline with a curve, filled on the right and stroked.
w::Shape outline(std::vector<w::FillStyle> fills, std::vector<w::LineStyle> lines) {
    w::Shape s;
    s.fills = std::move(fills);
    s.lines = std::move(lines);
    s.moveTo(100, 200)
        .fill1(1)
        .line(1)
        .lineTo(1100, 200)
        .curveTo(1500, 700, 1100, 1200)
        .lineTo(100, 1200)
        .lineTo(100, 200);
    return s;
}

class ShapeVersions : public ::testing::TestWithParam<int> {};

TEST_P(ShapeVersions, RecordsComeBackAsAbsoluteTwips) {
    const int version = GetParam();
    w::Tags tags;
    tags.defineShape(1, outline({w::FillStyle::solid({10, 20, 30, 40})}, {w::LineStyle{60, {1, 2, 3, 4}, {}, {}}}),
                     version);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& shape = definition<swf::Shape>(*movie, 1);
    EXPECT_EQ(shape.version, version);
    const swf::ShapeContent content = swf::shapeContent(shape);
    const std::uint8_t alpha = version >= 3 ? 40 : 255;
    ASSERT_EQ(content.fills.size(), 1u);
    EXPECT_EQ(content.fills[0].color, (swf::Rgba{10, 20, 30, alpha}));
    ASSERT_EQ(content.lines.size(), 1u);
    EXPECT_EQ(content.lines[0].width, 60);
    EXPECT_EQ(content.lines[0].color, (swf::Rgba{1, 2, 3, std::uint8_t(version >= 3 ? 4 : 255)}));

    const swf::ShapeRecords expected{
        swf::StyleChange{100, 200, std::nullopt, 1u, 1u, std::nullopt},
        swf::StraightEdge{1100, 200},
        swf::CurvedEdge{1500, 700, 1100, 1200},
        swf::StraightEdge{100, 1200},
        swf::StraightEdge{100, 200},
    };
    EXPECT_EQ(content.records, expected);
}

INSTANTIATE_TEST_SUITE_P(AllVersions, ShapeVersions, ::testing::Values(1, 2, 3, 4));

TEST(ShapeParser, GradientAndBitmapFills) {
    const w::Matrix m = w::Matrix::scale(0.5, 2, 300, -40);
    w::Gradient focal = twoStops(w::Gradient::Reflect);
    focal.interpolation = w::Gradient::LinearRgb;
    focal.focalPoint = -0.5;
    w::Tags tags;
    tags.defineShape(1,
                     outline({w::FillStyle::linear(m, twoStops(w::Gradient::Repeat)),
                              w::FillStyle::radial(m, twoStops()), w::FillStyle::focal(m, focal),
                              w::FillStyle::bitmap(7, m, false, true), w::FillStyle::bitmap(7, m, true, true),
                              w::FillStyle::bitmap(7, m, false, false), w::FillStyle::bitmap(7, m, true, false)},
                             {}),
                     4);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto fills = swf::shapeContent(definition<swf::Shape>(*movie, 1)).fills;
    ASSERT_EQ(fills.size(), 7u);
    const std::vector<swf::FillType> types{
        swf::FillType::LinearGradient,          swf::FillType::RadialGradient,
        swf::FillType::FocalRadialGradient,     swf::FillType::RepeatingBitmap,
        swf::FillType::ClippedBitmap,           swf::FillType::NonSmoothedRepeatingBitmap,
        swf::FillType::NonSmoothedClippedBitmap};
    for (std::size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].type, types[i]);
        EXPECT_EQ(fills[i].matrix, (swf::Matrix{0.5, 0, 0, 2, 300, -40}));
    }
    EXPECT_EQ(fills[0].gradient.spread, swf::SpreadMode::Repeat);
    ASSERT_EQ(fills[1].gradient.records.size(), 2u);
    EXPECT_EQ(fills[1].gradient.records[0].color, (swf::Rgba{255, 0, 0, 128}));
    EXPECT_EQ(fills[1].gradient.records[1].ratio, 255);
    EXPECT_EQ(fills[2].gradient.spread, swf::SpreadMode::Reflect);
    EXPECT_EQ(fills[2].gradient.interpolation, swf::InterpolationMode::LinearRgb);
    EXPECT_DOUBLE_EQ(fills[2].gradient.focalPoint, -0.5);
    EXPECT_EQ(fills[3].bitmapId, 7);
    EXPECT_TRUE(fills[3].isRepeatingBitmap() && fills[3].isSmoothedBitmap());
    EXPECT_FALSE(fills[6].isRepeatingBitmap() || fills[6].isSmoothedBitmap());
}

TEST(ShapeParser, LineStyle2OptionsAndFilledStrokes) {
    w::LineStyle mitered{200, {9, 9, 9, 99}, {}, {}};
    mitered.options = {w::StrokeOptions::SquareCap,
                       w::StrokeOptions::NoCap,
                       w::StrokeOptions::MiterJoin,
                       2.5,
                       true,
                       false,
                       true,
                       true};
    w::LineStyle filled{40, {}, {}, w::FillStyle::radial(w::Matrix{}, twoStops())};
    filled.options.join = w::StrokeOptions::BevelJoin;
    w::Tags tags;
    tags.defineShape(1, outline({}, {mitered, filled}), 4);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto lines = swf::shapeContent(definition<swf::Shape>(*movie, 1)).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].startCap, swf::CapStyle::Square);
    EXPECT_EQ(lines[0].endCap, swf::CapStyle::None);
    EXPECT_EQ(lines[0].join, swf::JoinStyle::Miter);
    EXPECT_DOUBLE_EQ(lines[0].miterLimit, 2.5);
    EXPECT_TRUE(lines[0].noHScale && lines[0].pixelHinting && lines[0].noClose);
    EXPECT_FALSE(lines[0].noVScale);
    EXPECT_EQ(lines[0].color, (swf::Rgba{9, 9, 9, 99}));
    EXPECT_FALSE(lines[0].fill);
    EXPECT_EQ(lines[1].join, swf::JoinStyle::Bevel);
    ASSERT_TRUE(lines[1].fill);
    EXPECT_EQ(lines[1].fill->type, swf::FillType::RadialGradient);
}

TEST(ShapeParser, NewStylesMidShapeReplaceTheArrays) {
    w::Shape s = outline({w::FillStyle::solid({1, 1, 1, 255})}, {});
    s.newStyles({w::FillStyle::solid({2, 2, 2, 255}), w::FillStyle::solid({3, 3, 3, 255})}, {w::LineStyle{}});
    s.fill0(2).moveTo(0, 0).lineTo(50, 50);
    w::Tags tags;
    tags.defineShape(1, s, 2);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto records = swf::shapeContent(definition<swf::Shape>(*movie, 1)).records;
    std::vector<const swf::StyleChange*> changes;
    for (const auto& record : records)
        if (const auto* change = std::get_if<swf::StyleChange>(&record)) changes.push_back(change);
    ASSERT_GE(changes.size(), 2u);
    const auto it =
        std::find_if(changes.begin(), changes.end(), [](const auto* c) { return c->newStyles.has_value(); });
    ASSERT_NE(it, changes.end());
    EXPECT_EQ((*it)->newStyles->fills.size(), 2u);
    EXPECT_EQ((*it)->newStyles->lines.size(), 1u);
    EXPECT_EQ(changes.back()->fill0, 2u);
    EXPECT_EQ(records.back(), swf::ShapeRecord(swf::StraightEdge{50, 50}));
}

TEST(ShapeParser, AShapeCutShortKeepsItsEdges) {
    w::Tags full;
    full.defineShape(1, outline({w::FillStyle::solid({})}, {}), 1);
    QByteArray body = full.bytes().mid(6);  // after the long tag header
    body.chop(3);
    w::Tags cut;
    cut.tag(w::TagCode::DefineShape, body);
    const auto movie = loadWritten(cut);
    ASSERT_TRUE(movie);
    const auto records = swf::shapeContent(definition<swf::Shape>(*movie, 1)).records;
    EXPECT_GE(records.size(), 3u);
    EXPECT_LT(records.size(), 5u);
}

// Shapes are read when first drawn: a shape whose styles are broken still loads, and draws nothing.
TEST(ShapeParser, StylesThatCannotBeReadGiveAnEmptyShape) {
    const QByteArray body("\x01\x00"   // id 1
                          "\x00"        // bounds of 0-bit fields
                          "\x03\x00",  // three fill styles, the first cut short
                          5);
    w::Tags tags;
    tags.tag(w::TagCode::DefineShape, body);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& shape = definition<swf::Shape>(*movie, 1);
    const swf::ShapeContent content = swf::shapeContent(shape);
    EXPECT_TRUE(content.fills.empty());
    EXPECT_TRUE(content.records.empty());
    EXPECT_TRUE(swf::compileShape(shape).layers.empty());
}

// Loading copies no shape: every shape points into the one copy of the movie's bytes.
TEST(ShapeParser, ShapesShareTheMovieBytes) {
    w::Tags tags;
    tags.defineShape(1, outline({w::FillStyle::solid({})}, {}), 1);
    tags.defineShape(2, outline({w::FillStyle::solid({1, 2, 3, 255})}, {}), 3);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& first = definition<swf::Shape>(*movie, 1).encoded;
    const auto& second = definition<swf::Shape>(*movie, 2).encoded;
    ASSERT_TRUE(first.owner);
    EXPECT_EQ(first.owner, second.owner);
    EXPECT_LT(first.offset + first.size, second.offset);
    EXPECT_EQ(swf::shapeContent(definition<swf::Shape>(*movie, 2)).fills.at(0).color, (swf::Rgba{1, 2, 3, 255}));
}

class MorphVersions : public ::testing::TestWithParam<int> {};

TEST_P(MorphVersions, PairsStylesAndEdges) {
    const int version = GetParam();
    w::MorphShape morph;
    w::MorphFillStyle fill;
    fill.startColor = {255, 0, 0, 255};
    fill.endColor = {0, 0, 255, 100};
    morph.fills = {fill};
    w::MorphLineStyle line;
    line.startWidth = 20;
    line.endWidth = 200;
    line.startColor = {1, 1, 1, 1};
    line.endColor = {2, 2, 2, 2};
    morph.lines = {line};
    morph.start.moveTo(0, 0).fill1(1).line(1).lineTo(1000, 0).lineTo(0, 1000).lineTo(0, 0);
    morph.end.moveTo(500, 500).lineTo(2000, 500).curveTo(2000, 2000, 500, 2000).lineTo(500, 500);
    w::Tags tags;
    tags.defineMorphShape(3, morph, version);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& m = definition<swf::MorphShape>(*movie, 3);
    EXPECT_EQ(m.version, version);
    ASSERT_EQ(m.startFills.size(), 1u);
    ASSERT_EQ(m.endFills.size(), 1u);
    EXPECT_EQ(m.startFills[0].color, (swf::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(m.endFills[0].color, (swf::Rgba{0, 0, 255, 100}));
    ASSERT_EQ(m.startLines.size(), 1u);
    EXPECT_EQ(m.startLines[0].width, 20);
    EXPECT_EQ(m.endLines[0].width, 200);
    EXPECT_EQ(m.endLines[0].color, (swf::Rgba{2, 2, 2, 2}));
    ASSERT_EQ(m.startRecords.size(), 4u);
    ASSERT_EQ(m.endRecords.size(), 4u);
    EXPECT_EQ(m.startRecords[2], swf::ShapeRecord(swf::StraightEdge{0, 1000}));
    EXPECT_EQ(m.endRecords[2], swf::ShapeRecord(swf::CurvedEdge{2000, 2000, 500, 2000}));
}

INSTANTIATE_TEST_SUITE_P(BothVersions, MorphVersions, ::testing::Values(1, 2));

}  // namespace
