#include <gtest/gtest.h>
#include <QImageReader>

#include "FakeMainWindowView.h"
#include "FakeMovie.h"
#include "FakePlatform.h"
#include "TempFolder.h"
#include "app/Module1.h"
#include "app/Settings.h"
#include "playback/Capture.h"
#include "playback/PlayState.h"

using namespace rv;

namespace {

TEST(CaptureGeometryTest, CutOutStartsOneSideBorderInAndBelowTheCaption) {
    // Outer 9000 x 7500, client 8880 x 6900: side borders of 60, caption and borders 600.
    const QRectF source = captureSourceTwips({{9000, 7500}, {8880, 6900}, {6000, 4500}});
    EXPECT_EQ(source, QRectF(60, 660, 5980, 4400));
    // Fractions are kept.
    EXPECT_EQ(captureSourceTwips({{1075, 1000}, {1000, 900}, {400, 300}}), QRectF(37.5, 137.5, 380, 200));
    // A frameless window.
    EXPECT_EQ(captureSourceTwips({{3000, 2000}, {3000, 2000}, {1500, 1200}}), QRectF(0, 0, 1480, 1100));
}

TEST(CaptureGeometryTest, WindowPictureHasTheClientAtItsOffsetAndBlackAround) {
    QImage client(4, 3, QImage::Format_RGB32);
    client.fill(Qt::red);
    const QImage picture = composeWindowPicture(client, QPoint(2, 5), QSize(10, 10));
    EXPECT_EQ(picture.size(), QSize(10, 10));
    EXPECT_EQ(picture.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(5, 7), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 5), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(2, 4), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(6, 5), QColor(Qt::black));
}

TEST(CaptureGeometryTest, CutOutIsTheMovieAreaSizeTakenFromTheSourceRectangle) {
    // Window picture 200 x 160 pixels: the source rectangle (4, 40) 100 x 80 pixels is green,
    // everything else red; at 15 twips a pixel the movie area is 6000 x 4800 twips.
    QImage picture(200, 160, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 40; y < 120; ++y)
        for (int x = 4; x < 104; ++x) picture.setPixelColor(x, y, Qt::green);
    const WindowSizes sizes{{3000, 2400}, {2880, 1860}, {1520, 1300}};
    ASSERT_EQ(captureSourceTwips(sizes), QRectF(60, 600, 1500, 1200));
    const QImage result = cutOutMovieArea(picture, sizes, 15);
    ASSERT_EQ(result.size(), QSize(101, 87));  // 1520 x 1300 twips, nearest pixel, half to even
    for (QPoint p : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 86), QPoint(100, 86), QPoint(50, 43)})
        EXPECT_EQ(result.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
}

class CaptureTest : public ::testing::Test {
protected:
    Module1 m;
    test::FakePlatform platform;
    test::FakeMovie flash;
    test::FakeMainWindowView view;
    test::TempFolder folder;

    void SetUp() override {
        flash.path = "/movies/intro.swf";
        m.MovieTitle = "intro";
        view.sizes = {{6000, 4500}, {6000, 4500}, {4500, 3000}};  // movie area 300 x 200 pixels
        view.picture = QImage(400, 300, QImage::Format_RGB32);
        view.picture.fill(Qt::blue);
    }
};

TEST_F(CaptureTest, WithoutAMovieOnlyBeeps) {
    flash.path.clear();
    CaptureMovie(m, platform, flash, view);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(flash.log.isEmpty());
    EXPECT_TRUE(platform.clipboard.isNull());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.hourglassChanges.empty());
}

TEST_F(CaptureTest, NoLeavesThePictureOnTheClipboardAndRestoresPlayback) {
    m.IsPlaying = true;
    platform.messageAnswers.push_back(MessageAnswer::No);
    CaptureMovie(m, platform, flash, view);
    EXPECT_EQ(platform.clipboard.size(), QSize(300, 200));
    EXPECT_EQ(platform.clipboard.pixelColor(150, 100), QColor(Qt::blue));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("キャプチャーした画像を保存しますか？\r\n"
                             "（保存しなくてもキャプチャーした画像はクリップボードに残っています。）"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("REEL VORTEX ..:: キャプチャー ::.."));
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(platform.saveRequests.empty());
    EXPECT_EQ(flash.log, (QStringList{"Loop=False", "Stop", "Loop=True", "Play"}));
    EXPECT_EQ(platform.hourglassChanges, (std::vector<bool>{true, false}));
}

TEST_F(CaptureTest, MovieIsHaltedBeforeThePictureIsTaken) {
    view.picture = QImage();
    platform.messageAnswers.push_back(MessageAnswer::No);
    // The window's picture is taken after the halt and a yield: until then it is not asked for.
    platform.atYield(2, [this] {
        EXPECT_EQ(view.pictures, 0);
        EXPECT_FALSE(flash.playing);
        EXPECT_FALSE(flash.loop);
    });
    flash.playing = true;
    CaptureMovie(m, platform, flash, view);
    EXPECT_EQ(view.pictures, 1);
    // No picture: the result is the black movie area.
    EXPECT_EQ(platform.clipboard.pixelColor(10, 10), QColor(Qt::black));
}

TEST_F(CaptureTest, YesSavesABitmapUnderExactlyTheChosenPath) {
    const QString path = folder.path() + "shot.png";
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    platform.saveAnswers.push_back(path);
    CaptureMovie(m, platform, flash, view);
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].initialName, defaultSettings().LastFolder + "intro");
    EXPECT_EQ(platform.saveRequests[0].filter, "Bitmap (*.bmp)");
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), QSize(300, 200));
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(folder.exists("shot.png.bmp"));
}

// A name chosen without an extension is saved with ".bmp"; the dialog is asked to add it itself.
TEST_F(CaptureTest, YesSavesANameWithoutExtensionAsBmp) {
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    platform.saveAnswers.push_back(folder.path() + "shot");
    CaptureMovie(m, platform, flash, view);
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].defaultSuffix, "bmp");
    EXPECT_FALSE(folder.exists("shot"));
    QImageReader reader(folder.path() + "shot.bmp");
    EXPECT_EQ(reader.format(), "bmp");
    EXPECT_EQ(reader.read().size(), QSize(300, 200));
}

TEST(CaptureName, GetsBmpOnlyWhenItHasNoExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/shot", "/home/u/shot.bmp"},
        {"/home/u/shot.bmp", "/home/u/shot.bmp"},
        {"/home/u/shot.png", "/home/u/shot.png"},
        {"/home/u/shot.BMP", "/home/u/shot.BMP"},
        {"/home/u/shot.", "/home/u/shot.bmp"},
        {"/home/u/.shot", "/home/u/.shot.bmp"},
        {"/home/u/my.pictures/shot", "/home/u/my.pictures/shot.bmp"},
        {"/home/u/a.b.c", "/home/u/a.b.c"},
        {"shot", "shot.bmp"},
    };
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(withBitmapExtension(chosen), saved) << chosen;
}

TEST_F(CaptureTest, CancelledSaveWritesNothingAndTheOpenDialogStillOffersMovies) {
    m.IsPlaying = false;
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    CaptureMovie(m, platform, flash, view);
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_FALSE(platform.clipboard.isNull());
    EXPECT_EQ(flash.log, (QStringList{"Loop=False", "Stop", "Loop=True"}));
    OpenMovie(m, platform, flash, view);
    EXPECT_EQ(platform.openRequests.back().filter, MovieFileFilter);
}

}  // namespace
