// Video pictures: frames decoded in order, going back, frames the stream lacks, broken data, and
// the colours of the video standard.
#include <gtest/gtest.h>

#include "TinyVideo.h"
#include "swf/video/VideoDecoder.h"

namespace {

using swf::video::VideoDecoder;

// Within the coder's rounding of a solid colour.
void expectNear(QRgb actual, QRgb expected, const char* what) {
    // Only the three colour channels are compared, each within 6 of the expected level; alpha is
    // not checked.
    EXPECT_NEAR(qRed(actual), qRed(expected), 6) << what;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 6) << what;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 6) << what;
}

constexpr QRgb Red = qRgb(254, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);

// picture(n) shows the newest frame at or before n: asking for 7 in a two-frame stream gives frame
// 1's green, and asking for 0 after 1 has been shown must rebuild from the key frame rather than
// keep the green picture.
TEST(VideoDecoder, ShowsTheLastFrameAtOrBeforeTheOneAskedFor) {
    const swf::VideoStream stream = rv::test::tinyVideo();
    const auto decoder = VideoDecoder::create(stream);
    ASSERT_TRUE(decoder);
    ASSERT_FALSE(decoder->picture(0).isNull());
    EXPECT_EQ(decoder->picture(0).size(), QSize(16, 16));
    expectNear(decoder->picture(0).pixel(8, 8), Red, "key frame");
    expectNear(decoder->picture(1).pixel(8, 8), Green, "the next frame builds on it");
    expectNear(decoder->picture(7).pixel(8, 8), Green, "past the last frame the last one stays");
    expectNear(decoder->picture(0).pixel(8, 8), Red, "going back decodes again from the key frame");
    expectNear(decoder->picture(1).pixel(8, 8), Green, "and forward again");
}

// An unknown codec byte makes create return nothing, while a known codec with undecodable data
// still gives a decoder whose pictures are null; frame 3 falls back to frame 0, the only frame
// left, and is null too.
TEST(VideoDecoder, UnknownCodecsAndBrokenFramesShowNothing) {
    swf::VideoStream unknown = rv::test::tinyVideo();
    unknown.codec = 9;
    EXPECT_FALSE(VideoDecoder::create(unknown));

    swf::VideoStream broken = rv::test::tinyVideo();
    broken.frames[0] = swf::SharedSpan::owning({0x12, 0x34, 0x56});
    broken.frames.erase(1);
    const auto decoder = VideoDecoder::create(broken);
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(decoder->picture(0).isNull());
    EXPECT_TRUE(decoder->picture(3).isNull());
}

// With only frame 5 present, frame 2 has no frame at or before it and so no picture.
TEST(VideoDecoder, FramesBeforeTheFirstShowNothing) {
    swf::VideoStream late = rv::test::tinyVideo();
    late.frames.clear();
    late.frames[5] = swf::SharedSpan::owning(rv::test::kRedKeyFrame);
    const auto decoder = VideoDecoder::create(late);
    ASSERT_TRUE(decoder);
    EXPECT_TRUE(decoder->picture(2).isNull());
    expectNear(decoder->picture(5).pixel(0, 0), Red, "its own frame");
}

// isKeyFrame judges from the frame's leading bytes for the given codec; a Sorenson frame too short
// for its header, empty data, and the ScreenVideo byte shown all give false.
TEST(VideoDecoder, KeyFramesAheadOrBehindAreFoundByTheirHeaders) {
    using swf::VideoCodec;
    const auto key = [](VideoCodec codec, std::vector<std::uint8_t> bytes) {
        return swf::video::isKeyFrame(static_cast<std::uint8_t>(codec), bytes);
    };
    EXPECT_TRUE(key(VideoCodec::SorensonH263, rv::test::kRedKeyFrame));
    EXPECT_FALSE(key(VideoCodec::SorensonH263, rv::test::kGreenFrame));
    EXPECT_FALSE(key(VideoCodec::SorensonH263, {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde}));  // no start code
    EXPECT_FALSE(key(VideoCodec::SorensonH263, {0x00, 0x00, 0x84}));                          // cut short
    EXPECT_TRUE(key(VideoCodec::Vp6, {0x36, 0x00}));
    EXPECT_FALSE(key(VideoCodec::Vp6, {0xb6, 0x00}));
    EXPECT_TRUE(key(VideoCodec::Vp6Alpha, {0x00, 0x00, 0x10, 0x36}));
    EXPECT_FALSE(key(VideoCodec::Vp6Alpha, {0x00, 0x00, 0x10, 0xb6}));
    EXPECT_FALSE(key(VideoCodec::Vp6, {}));
    EXPECT_FALSE(key(VideoCodec::ScreenVideo, {0x00}));

    // Red, green, red again from a key frame, green: any order of frames shows the same pictures.
    swf::VideoStream stream = rv::test::tinyVideo();
    // Frames 2 and 3 repeat 0 and 1, so frame 3 must be built from the key frame at 2; the order
    // 3, 2, 0, 3, 1, 2 jumps both back past a key frame and forward across one.
    stream.frames[2] = swf::SharedSpan::owning(rv::test::kRedKeyFrame);
    stream.frames[3] = swf::SharedSpan::owning(rv::test::kGreenFrame);
    const auto decoder = VideoDecoder::create(stream);
    ASSERT_TRUE(decoder);
    for (const auto& [frame, colour] : {std::pair{3, Green}, std::pair{2, Red}, std::pair{0, Red}, std::pair{3, Green},
                                        std::pair{1, Green}, std::pair{2, Red}})
        expectNear(decoder->picture(std::uint16_t(frame)).pixel(8, 8), colour, "frame in a jumbled order");
}

// One pixel's Y, U, V and alpha samples, and the colour yuvToImage should give for them.
struct YuvCase {
    std::uint8_t y, u, v, a;
    QRgb expected;  // premultiplied when there is alpha
};

// Y levels 16 and 235 map to black and white, and 57 gives (57 − 16) × 255 / 219 ≈ 47.7, so 48;
// with alpha 128, white becomes 128 in each channel because the result is premultiplied.
TEST(VideoDecoder, ColoursFollowTheVideoStandardInFixedPoint) {
    for (const YuvCase& c : {YuvCase{16, 128, 128, 255, qRgb(0, 0, 0)}, YuvCase{235, 128, 128, 255, qRgb(255, 255, 255)},
                             YuvCase{57, 128, 128, 255, qRgb(48, 48, 48)},
                             // (R, G, B) = (249.5, 109.7, 241.1) exactly; the fixed point gives 249.
                             YuvCase{159, 165, 180, 255, qRgb(249, 110, 241)},
                             // Out of the standard's range: each channel is clamped on its own.
                             YuvCase{0, 0, 0, 255, qRgb(0, 136, 0)}, YuvCase{255, 255, 255, 255, qRgb(255, 125, 255)},
                             YuvCase{235, 128, 128, 128, qRgba(128, 128, 128, 128)}}) {
        // The picture is 2 × 1: Y and alpha have a sample per pixel, while U and V have one shared
        // by both, so pixel (1, 0) checks that the second pixel also takes that shared chroma.
        const std::uint8_t y[2] = {c.y, c.y}, u[1] = {c.u}, v[1] = {c.v}, a[2] = {c.a, c.a};
        const std::uint8_t* planes[4] = {y, u, v, a};
        const int strides[4] = {2, 1, 1, 2};
        const bool alpha = c.a != 255;
        const QImage image = swf::video::yuvToImage(planes, strides, 2, 1, alpha);
        EXPECT_EQ(image.pixel(1, 0), c.expected) << int(c.y) << " " << int(c.u) << " " << int(c.v);
    }
}

}  // namespace
