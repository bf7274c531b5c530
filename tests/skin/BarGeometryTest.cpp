#include <gtest/gtest.h>

#include "skin/BarGeometry.h"

using namespace rv;

namespace {

TEST(BarGeometry, NearestTakesHalvesToTheEvenNeighbour) {
    const struct {
        double v;
        std::int64_t nearest, floor;
    } cases[] = {{0.5, 0, 0},     {1.5, 2, 1},   {2.5, 2, 2},    {5.5, 6, 5},    {6.25, 6, 6},
                 {16.25, 16, 16}, {-0.5, 0, -1}, {-1.5, -2, -2}, {-2.4, -2, -3}, {7.0, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Nearest(c.v), c.nearest) << c.v;
        EXPECT_EQ(Floor(c.v), c.floor) << c.v;
    }
}

TEST(BarGeometry, ButtonIsHalfTheSpriteRoundedDown) {
    const struct { std::int32_t sprite, button; } cases[] = {{150, 75}, {1350, 675}, {165, 82}, {1, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(buttonWidthOfSprite(c.sprite), c.button) << c.sprite;
}

TEST(BarGeometry, BottomTilesCoverTheBarPastTheStrip) {
    const struct {
        const char* name;
        std::int32_t bar, strip, tile;
        std::size_t count;
        std::int64_t first, last;
    } cases[] = {
        {"worked example: 6.25 tiles, bar not a multiple", 675, 300, 60, 9, 300, 780},
        {"halfway: 5.5 goes to 6, then one more", 630, 300, 60, 9, 300, 780},
        {"bar a multiple of the tile adds none", 660, 300, 60, 8, 300, 720},
        {"bar exactly the strip, a multiple", 300, 300, 60, 2, 300, 360},
        {"bar exactly the strip, not a multiple", 330, 330, 60, 3, 330, 450},
        {"bar narrower than the strip", 240, 600, 60, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto lefts = bottomTileLefts(c.bar, c.strip, c.tile);
        ASSERT_EQ(lefts.size(), c.count) << c.name;
        if (c.count == 0) continue;
        EXPECT_EQ(lefts.front(), c.first) << c.name;
        EXPECT_EQ(lefts.back(), c.last) << c.name;
        EXPECT_GE(lefts.back() + c.tile, c.bar) << c.name << ": the run reaches the bar's end";
    }
}

TEST(BarGeometry, TilesOfNoSizeDrawNothing) {
    EXPECT_TRUE(bottomTileLefts(675, 300, 0).empty());
    EXPECT_TRUE(sideTileTops(675, 975, 0).empty());
}

TEST(BarGeometry, SideTilesStackUpFromTheBottomPiece) {
    const std::int64_t foot = sideBarFootTop(975, 300);
    EXPECT_EQ(foot, 675);
    const auto tops = sideTileTops(foot, 975, 60);
    ASSERT_EQ(tops.size(), 19u);  // Nearest(16.25) = 16, one more for the remainder, two beyond
    EXPECT_EQ(tops.front(), 615);
    EXPECT_EQ(tops[1], 555);
    EXPECT_EQ(tops.back(), -465);

    const auto exact = sideTileTops(sideBarFootTop(960, 300), 960, 60);
    EXPECT_EQ(exact.size(), 18u);
    EXPECT_EQ(sideBarFootTop(200, 300), -100) << "a piece taller than the bar sticks out at the top";
}

TEST(BarGeometry, ButtonUnderPosition) {
    const ButtonWidthTable widths{75, 75, 75, 75, 75, 75, 75, 75};
    const struct {
        double x;
        int button;
    } cases[] = {{-300, 0}, {0, 0},   {75, 0},  {75.01, 1}, {76, 1},    {150, 1},
                 {151, 2},  {525, 6}, {526, 7}, {600, 7},   {600.5, 8}, {5000, 8}};
    for (const auto& c : cases) EXPECT_EQ(buttonAt(widths, c.x), c.button) << c.x;

    const ButtonWidthTable uneven{100, 0, 50, 0, 0, 0, 0, 10};
    EXPECT_EQ(buttonAt(uneven, 100), 0);
    EXPECT_EQ(buttonAt(uneven, 101), 2) << "a button of no width is never under the pointer";
    EXPECT_EQ(buttonAt(uneven, 151), 7);
    EXPECT_EQ(buttonLeft(uneven, 0), 0);
    EXPECT_EQ(buttonLeft(uneven, 2), 100);
    EXPECT_EQ(buttonLeft(uneven, 7), 150);
}

TEST(BarGeometry, AreasFillTheClientArea) {
    const AreaPlacement p = placeAreas(8000, 6000, 600, 240);
    EXPECT_EQ(p.bar1Top, 5400);
    EXPECT_EQ(p.bar1Width, 7760);
    EXPECT_EQ(p.bar2Left, 7760);
    EXPECT_EQ(p.bar2Height, 6000);
    EXPECT_EQ(p.movieHeight, 5400);
    EXPECT_EQ(p.movieWidth, 7760);
}

TEST(BarGeometry, NegativeSizesAreRefusedButPlacesAreKept) {
    const AreaPlacement p = placeAreas(150, 300, 600, 240);
    EXPECT_EQ(p.bar1Top, -300);
    EXPECT_FALSE(p.bar1Width);
    EXPECT_EQ(p.bar2Left, -90);
    EXPECT_EQ(p.bar2Height, 300);
    EXPECT_FALSE(p.movieHeight);
    EXPECT_FALSE(p.movieWidth);
}

TEST(BarGeometry, WindowGrowsBackToTheSkinsMinimum) {
    const struct {
        const char* name;
        std::int32_t outerWidth, outerHeight;
        std::optional<std::int32_t> width, height;
    } cases[] = {
        {"large enough", 5000, 4000, {}, {}}, {"exactly the minimum", 3840, 3000, {}, {}},
        {"too narrow", 3000, 4000, 3840, {}}, {"too low", 5000, 2999, {}, 3000},
        {"both", 100, 100, 3840, 3000},
    };
    for (const auto& c : cases) {
        const OuterSizeFix fix = minimumSizeFix(c.outerWidth, c.outerHeight, 3600, 240, 3000);
        EXPECT_EQ(fix.width, c.width) << c.name;
        EXPECT_EQ(fix.height, c.height) << c.name;
    }
    EXPECT_FALSE(minimumSizeFix(100, 100, 3600, 240, 0).height) << "no minimum height before the first layout";
}

}  // namespace
