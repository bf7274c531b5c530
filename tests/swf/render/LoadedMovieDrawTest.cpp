// A movie loaded into a clip draws its own bitmaps, not the characters of the opened movie that
// happen to share their ids.
#include "EncodedImage.h"
#include "RenderFixtures.h"

#include "swf/movie/ImageMovie.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadedMovieDraw, ABitmapComesFromTheMovieThatHoldsIt) {
    rv::test::Scene scene;
    // The opened movie's own bitmap 1 is blue; the loaded picture (also bitmap 1) is red.
    QImage blue(4, 4, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    scene.define(1, swf::Bitmap::fromImage(1, blue));
    const QByteArray bytes = rv::test::encodedImage({6, 5}, Qt::red);
    const auto picture =
        swf::imageMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())}, 8, 12);
    ASSERT_TRUE(picture);
    swf::MovieClip& root = scene.root();
    auto clip = std::make_shared<swf::MovieClip>(root.stage(), picture, &picture->timeline);
    root.insertChild(1, clip);
    clip->enterFirstFrame();
    const QImage drawn = scene.draw(10, 10);
    EXPECT_EQ(drawn.pixelColor(5, 4), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(6, 4), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(Qt::white));
}

}  // namespace
