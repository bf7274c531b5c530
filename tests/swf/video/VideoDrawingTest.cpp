// A video on the stage: it fills its stream's declared size with the picture of the frame its
// placement names, and a mask of it is its whole box.
#include <gtest/gtest.h>

#include "../render/RenderFixtures.h"
#include "TinyVideo.h"
#include "swf/runtime/VideoObject.h"

using namespace rv::test;

TEST(VideoDrawing, ShowsTheFrameItsPlacementNamesAtTheStreamsSize) {
    Scene scene;
    scene.define(1, tinyVideo(32, 32));  // coded at 16 x 16, shown at 32 x 32
    auto& video = dynamic_cast<swf::VideoObject&>(scene.place(1, 1, translation(10, 10)));
    const QImage first = scene.draw();
    video.frame = 1;
    const QImage second = scene.draw();
    for (const QPoint at : {QPoint(11, 11), QPoint(40, 40)}) {
        EXPECT_GT(qRed(first.pixel(at)), 240) << "red at " << at.x() << "," << at.y();
        EXPECT_LT(qGreen(first.pixel(at)), 16);
        EXPECT_GT(qGreen(second.pixel(at)), 240) << "green at " << at.x() << "," << at.y();
        EXPECT_LT(qRed(second.pixel(at)), 16);
    }
    EXPECT_EQ(first.pixel(43, 20), 0xFFFFFFFF) << "nothing past the declared width";
    EXPECT_EQ(first.pixel(9, 20), 0xFFFFFFFF);
}
