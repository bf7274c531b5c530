#include <gtest/gtest.h>

#include "search/SearchLayout.h"

using namespace rv;

TEST(SearchLayout, SnapsEachSideBelowTheMinimumBackTo3000) {
    EXPECT_EQ(snappedOuterSize({5550, 5000}), std::nullopt);
    EXPECT_EQ(snappedOuterSize({3000, 3000}), std::nullopt);
    EXPECT_EQ(snappedOuterSize({2999, 5000}), QSize(3000, 5000));
    EXPECT_EQ(snappedOuterSize({5000, 1500}), QSize(5000, 3000));
    EXPECT_EQ(snappedOuterSize({0, 0}), QSize(3000, 3000));
}

TEST(SearchLayout, ControlsFollowTheInnerSize) {
    SearchLayoutInput in;
    in.scaleWidth = 5430;
    in.scaleHeight = 4590;
    in.listTop = 1080;
    in.textLeft = 225;
    in.buttonWidth = 1215;
    in.buttonHeight = 375;
    in.column2Width = 1500;
    const SearchLayout out = layoutSearchWindow(in);
    EXPECT_EQ(out.listWidth, 4990);
    EXPECT_DOUBLE_EQ(out.buttonLeft, 225 + 4990 - 1215);  // right edges of button and filter box line up
    EXPECT_DOUBLE_EQ(out.listHeight, 4590 - 1080 - 562.5);
    EXPECT_DOUBLE_EQ(out.buttonTop, 1080 + out.listHeight + 125);
    EXPECT_EQ(out.column1Width, 4990 - 1950);
}

TEST(SearchLayout, RoundsHalvesToEven) {
    SearchLayoutInput in;
    in.scaleWidth = 440 + 13;
    in.column2Width = 5;   // 13 - 6.5 = 6.5 -> 6
    in.buttonHeight = 45;  // 45 / 3 = 15
    EXPECT_EQ(layoutSearchWindow(in).column1Width, 6);
    in.scaleWidth = 440 + 14;  // 14 - 6.5 = 7.5 -> 8
    EXPECT_EQ(layoutSearchWindow(in).column1Width, 8);
    in.buttonHeight = 4;  // 4 / 3 = 1.33 -> 1
    EXPECT_DOUBLE_EQ(layoutSearchWindow(in).buttonTop, 0 + 0 + 1);
}

TEST(SearchLayout, ExtremeSizesStayWithinBounds) {
    SearchLayoutInput tiny;
    tiny.scaleWidth = 0;  // minimized
    tiny.scaleHeight = 0;
    tiny.listTop = 1080;
    tiny.buttonHeight = 375;
    tiny.column2Width = 1500;
    const SearchLayout small = layoutSearchWindow(tiny);
    EXPECT_EQ(small.listWidth, 0);
    EXPECT_EQ(small.listHeight, 0);
    EXPECT_EQ(small.column1Width, 0);

    SearchLayoutInput huge = tiny;
    huge.scaleWidth = 2'000'000'000;
    huge.scaleHeight = 2'000'000'000;
    EXPECT_EQ(layoutSearchWindow(huge).column1Width, 32767);

    SearchLayoutInput wideSize = huge;
    wideSize.scaleWidth = 6000;
    wideSize.column2Width = 2'000'000'000;  // the user dragged the size column very wide
    EXPECT_EQ(layoutSearchWindow(wideSize).column1Width, 0);
}
