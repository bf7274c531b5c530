// The 256 colours of a gradient as the player builds them from its records.
#include "swf/render/GradientTable.h"

#include <gtest/gtest.h>

namespace {

using namespace swf;
using swf::render::gradientTable;

const Rgba Red{255, 0, 0, 255};
const Rgba Blue{0, 0, 255, 255};
const Rgba Green{0, 255, 0, 255};

TEST(GradientTable, BlendsBetweenRecordsDroppingTheFraction) {
    const auto table = gradientTable({{0, Red}, {255, Blue}}, InterpolationMode::Normal);
    EXPECT_EQ(table[0], Red);
    EXPECT_EQ(table[255], Blue);
    EXPECT_EQ(table[128], (Rgba{127, 0, 128, 255}));
    EXPECT_EQ(table[1], (Rgba{254, 0, 1, 255}));
}

TEST(GradientTable, HoldsTheEndColoursBeyondTheFirstAndLastRecords) {
    const auto table = gradientTable({{100, Red}, {200, {0, 0, 255, 0}}}, InterpolationMode::Normal);
    EXPECT_EQ(table[0], Red);
    EXPECT_EQ(table[100], Red);
    EXPECT_EQ(table[150], (Rgba{127, 0, 127, 127}));
    EXPECT_EQ(table[200], (Rgba{0, 0, 255, 0}));
    EXPECT_EQ(table[255], (Rgba{0, 0, 255, 0}));
}

TEST(GradientTable, RecordsOutOfOrderOrSharingARatio) {
    EXPECT_EQ(gradientTable({{255, Blue}, {0, Red}}, InterpolationMode::Normal),
              gradientTable({{0, Red}, {255, Blue}}, InterpolationMode::Normal));
    // The second record at 0 moves to 1; a record pushed past 255 is never seen.
    const auto shared = gradientTable({{0, Red}, {0, Green}, {255, Blue}, {255, Red}}, InterpolationMode::Normal);
    EXPECT_EQ(shared[0], Red);
    EXPECT_EQ(shared[1], Green);
    EXPECT_EQ(shared[255], Blue);
}

TEST(GradientTable, FifteenRecordsAllCount) {
    std::vector<GradientRecord> records;
    for (int i = 0; i < 15; ++i)
        records.push_back({static_cast<std::uint8_t>(i * 18), {static_cast<std::uint8_t>(i * 17), 0, 0, 255}});
    const auto table = gradientTable(records, InterpolationMode::Normal);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(table[i * 18].r, i * 17) << i;
}

TEST(GradientTable, LinearRgbBlendsInLinearLight) {
    const auto table = gradientTable({{0, Red}, {255, Blue}}, InterpolationMode::LinearRgb);
    EXPECT_EQ(table[0], Red);
    EXPECT_EQ(table[255], Blue);
    // Half way in linear light is brighter than half way in stored values.
    EXPECT_EQ(table[128], (Rgba{187, 0, 188, 255}));
}

TEST(GradientTable, NoRecordsIsTransparent) {
    const auto table = gradientTable({}, InterpolationMode::Normal);
    EXPECT_EQ(table[0], (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(table[255], (Rgba{0, 0, 0, 0}));
}

}  // namespace
