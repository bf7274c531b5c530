// How script bitmaps keep their pixels: premultiplied, so translucent colours come back slightly
// changed, the way movies expect them.
#include "swf/runtime/BitmapPixels.h"

#include <gtest/gtest.h>

namespace {

struct RoundTrip {
    bool transparent;
    std::uint32_t written;
    std::uint32_t read;
};

class BitmapPixelsRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(BitmapPixelsRoundTrip, ReadsBackWhatThePlayerReadsBack) {
    const RoundTrip& c = GetParam();
    swf::BitmapPixels pixels(2, 2, c.transparent, 0);
    pixels.setPixel32(1, 1, c.written);
    EXPECT_EQ(pixels.pixel32(1, 1), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapPixelsRoundTrip,
    testing::Values(RoundTrip{true, 0xFFFFFFFF, 0xFFFFFFFF}, RoundTrip{true, 0x80FFFFFF, 0x80FFFFFF},
                    RoundTrip{true, 0xAABBCCDD, 0xAABBCCDC}, RoundTrip{true, 0x80BBBBBB, 0x80BBBBBB},
                    RoundTrip{true, 0x12395571, 0x12395571}, RoundTrip{true, 0x00FFFFFF, 0},
                    RoundTrip{false, 0x80FFFFFF, 0xFFFFFFFF}, RoundTrip{false, 0x00ABCDEF, 0xFFABCDEF}));

TEST(BitmapPixels, AnOpaqueBitmapReadsATranslucentWordAsItIs) {
    swf::BitmapPixels pixels(1, 1, false, 0xFFFFFFFF);
    pixels.setStored(0, 0, swf::BitmapPixels::premultiply(0x12395571));
    EXPECT_EQ(pixels.pixel32(0, 0), 0x12040608u);
}

TEST(BitmapPixels, OutsideTheBitmapReadsZeroAndWritesNothing) {
    swf::BitmapPixels pixels(2, 2, true, 0xFF102030);
    pixels.setPixel32(-1, 0, 0xFFFFFFFF);
    pixels.setPixel32(2, 0, 0xFFFFFFFF);
    pixels.fill(QRect(-5, -5, 6, 6), 0xFF000000);  // only (0, 0) is inside
    EXPECT_EQ(pixels.pixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(pixels.pixel32(1, 0), 0xFF102030u);
    EXPECT_EQ(pixels.pixel32(2, 0), 0u);
    EXPECT_EQ(pixels.pixel32(0, -1), 0u);
}

TEST(BitmapPixels, SizesFollowTheMovieVersion) {
    EXPECT_TRUE(swf::BitmapPixels::validSize(2880, 2880, 9));
    EXPECT_FALSE(swf::BitmapPixels::validSize(2881, 1, 9));
    EXPECT_TRUE(swf::BitmapPixels::validSize(8191, 2048, 10));
    EXPECT_FALSE(swf::BitmapPixels::validSize(8191, 8191, 10));  // more than 16,777,215 pixels
    EXPECT_FALSE(swf::BitmapPixels::validSize(0, 5, 10));
    EXPECT_FALSE(swf::BitmapPixels::validSize(5, -1, 10));
}

}  // namespace
