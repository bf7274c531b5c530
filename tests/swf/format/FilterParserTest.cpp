// PlaceObject3's filter list, blend mode, cache flag, visibility and background, and
// DefineScalingGrid, read back field by field from movies written in code.
#include "../WrittenMovie.h"

#include "Filters.h"

#include <numbers>

namespace {

using namespace testing_swf;

// Places character 2 at depth 1 with `filters`, then a blend mode, so that a filter read with
// the wrong length shows as a wrong blend mode.
swf::PlaceObject placedWith(const std::vector<w::Filter>& filters, w::Placement p = {}) {
    p.character = 2;
    p.filters = w::filterList(filters);
    p.blendMode = 9;
    w::Tags tags;
    tags.placeObject3(p).showFrame();
    const auto movie = loadWritten(tags);
    if (!movie) return {};
    return std::get<swf::PlaceObject>(movie->timeline.frames.at(0).tags.at(0));
}

TEST(FilterParser, ShadowLikeFiltersKeepEveryField) {
    w::ShadowFields fields;
    fields.blurX = 5.5;
    fields.blurY = 0.25;
    fields.angle = std::numbers::pi / 4;
    fields.distance = -3;
    fields.strength = 1.5;
    fields.inner = true;
    fields.knockout = false;
    fields.compositeSource = false;
    fields.onTop = true;
    fields.passes = 15;
    const w::Rgba red{255, 0, 0, 128};
    const w::Rgba blue{0, 0, 255, 255};
    const std::vector<w::GradientStop> stops{{0, red}, {200, blue}, {255, {1, 2, 3, 4}}};

    const swf::PlaceObject place =
        placedWith({w::DropShadow{red, fields}, w::Glow{blue, fields}, w::Bevel{red, blue, fields},
                    w::GradientGlow{stops, fields}, w::GradientBevel{stops, fields}});
    ASSERT_TRUE(place.filters);
    ASSERT_EQ(place.filters->size(), 5u);
    EXPECT_EQ(place.blendMode, 9);

    swf::ShadowOptions expected;
    expected.blur = {5.5, 0.25, 15};
    expected.angle = std::round(std::numbers::pi / 4 * 65536) / 65536;
    expected.distance = -3;
    expected.strength = 1.5;
    expected.inner = true;
    expected.compositeSource = false;
    // Drop shadows and glows have no on-top flag.
    swf::ShadowOptions shadow = expected;
    swf::ShadowOptions glow = expected;
    glow.angle = 0;
    glow.distance = 0;
    expected.onTop = true;

    const swf::Rgba sRed{255, 0, 0, 128};
    const swf::Rgba sBlue{0, 0, 255, 255};
    const std::vector<swf::GradientRecord> records{{0, sRed}, {200, sBlue}, {255, {1, 2, 3, 4}}};
    EXPECT_EQ(std::get<swf::DropShadowFilter>((*place.filters)[0]), (swf::DropShadowFilter{sRed, shadow}));
    EXPECT_EQ(std::get<swf::GlowFilter>((*place.filters)[1]), (swf::GlowFilter{sBlue, glow}));
    EXPECT_EQ(std::get<swf::BevelFilter>((*place.filters)[2]), (swf::BevelFilter{sRed, sBlue, expected}));
    EXPECT_EQ(std::get<swf::GradientGlowFilter>((*place.filters)[3]), (swf::GradientGlowFilter{records, expected}));
    EXPECT_EQ(std::get<swf::GradientBevelFilter>((*place.filters)[4]), (swf::GradientBevelFilter{records, expected}));
}

TEST(FilterParser, BlurConvolutionAndColourMatrix) {
    w::Convolution convolution;
    convolution.columns = 3;
    convolution.rows = 2;
    convolution.divisor = 2.5f;
    convolution.bias = -1;
    convolution.weights = {1, 2, 3, 4, 5, -6.5f};
    convolution.defaultColor = {9, 8, 7, 6};
    convolution.clamp = false;
    convolution.preserveAlpha = true;
    w::ColorMatrix matrix;
    for (int i = 0; i < 20; ++i) matrix.matrix[i] = static_cast<float>(i) - 0.5f;

    const swf::PlaceObject place = placedWith({w::Blur{16, 2.5, 3}, convolution, matrix});
    ASSERT_TRUE(place.filters);
    ASSERT_EQ(place.filters->size(), 3u);
    EXPECT_EQ(place.blendMode, 9);
    EXPECT_EQ(std::get<swf::BlurFilter>((*place.filters)[0]), (swf::BlurFilter{{16, 2.5, 3}}));
    const auto& readConvolution = std::get<swf::ConvolutionFilter>((*place.filters)[1]);
    EXPECT_EQ(readConvolution,
              (swf::ConvolutionFilter{3, 2, 2.5f, -1, {1, 2, 3, 4, 5, -6.5f}, {9, 8, 7, 6}, false, true}));
    const auto& readMatrix = std::get<swf::ColorMatrixFilter>((*place.filters)[2]);
    EXPECT_EQ(readMatrix.matrix, matrix.matrix);
}

TEST(FilterParser, EmptyListAndAbsentListDiffer) {
    EXPECT_EQ(placedWith({}).filters, swf::FilterList{});
    w::Placement p;
    p.character = 2;
    w::Tags tags;
    tags.placeObject3(p).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    EXPECT_FALSE(std::get<swf::PlaceObject>(movie->timeline.frames.at(0).tags.at(0)).filters);
}

TEST(FilterParser, BrokenListsKeepThePlacementWithoutWhatFollows) {
    // An unknown filter id, and a convolution cut short by the end of the tag.
    const QByteArray cutConvolution = w::filterList({w::Convolution{3, 3, 1, 0, {1, 2, 3}, {}, true, true}});
    for (const QByteArray& list : {QByteArray::fromHex("0108"), cutConvolution}) {
        w::Placement p;
        p.character = 2;
        p.filters = list;
        p.visible = 0;
        w::Tags tags;
        tags.placeObject3(p).showFrame();
        const auto movie = loadWritten(tags);
        ASSERT_TRUE(movie);
        const auto& place = std::get<swf::PlaceObject>(movie->timeline.frames.at(0).tags.at(0));
        EXPECT_EQ(place.characterId, 2);
        EXPECT_FALSE(place.filters);
        EXPECT_FALSE(place.visible);
    }
}

TEST(FilterParser, VisibilityCacheAndOpaqueBackground) {
    w::Placement p;
    p.cacheAsBitmap = 0;
    p.visible = 0;
    p.opaqueBackground = w::Rgba{10, 20, 30, 40};
    const swf::PlaceObject place = placedWith({w::Blur{}}, p);
    EXPECT_EQ(place.blendMode, 9);
    EXPECT_EQ(place.cacheAsBitmap, false);
    EXPECT_EQ(place.visible, false);
    EXPECT_EQ(place.opaqueBackground, (swf::Rgba{10, 20, 30, 40}));

    const swf::PlaceObject plain = placedWith({});
    EXPECT_FALSE(plain.cacheAsBitmap);
    EXPECT_FALSE(plain.visible);
    EXPECT_FALSE(plain.opaqueBackground);
}

TEST(FilterParser, ScalingGridsByCharacterFirstOneStands) {
    w::Tags tags;
    tags.defineScalingGrid(7, {100, 300, -20, 400}).defineScalingGrid(7, {0, 1, 0, 1});
    tags.tag(w::TagCode::DefineScalingGrid, QByteArray::fromHex("0800"));  // the rectangle is missing
    tags.showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->scalingGrids.size(), 1u);
    EXPECT_EQ(movie->scalingGrids.at(7), (swf::Rect{100, 300, -20, 400}));
    ASSERT_EQ(movie->problems.size(), 1u);
    EXPECT_EQ(movie->problems[0].tagCode, w::TagCode::DefineScalingGrid);
}

}  // namespace
