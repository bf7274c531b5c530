// The movie control as its callers use it: loading, frame numbers, play and stop, scale modes
// and the background colour rule, seen through what the widget paints.
#include <gtest/gtest.h>
#include <QTest>

#include "Eventually.h"
#include "MovieFixtures.h"
#include "TempFolder.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb White = 0xFFFFFFFF;

class MovieControlTest : public ::testing::Test {
protected:
    MovieControlTest() {
        folder.write(QStringLiteral("bar.swf"), test::slidingBarMovie());
        folder.write(QStringLiteral("broken.swf"), QByteArray("FWS\x0a garbage"));
        control.resize(100, 100);
    }

    QString path(const char* name) const { return folder.path() + QLatin1String(name); }
    QImage shown() { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The frame on show, read from where the red bar is.
    int shownFrame() {
        const QImage image = shown();
        for (int frame = 0; frame < test::SlidingBarFrames; ++frame)
            if (image.pixel(frame * 10 + 5, 50) == Red) return frame;
        return -1;
    }

    test::TempFolder folder;
    MovieControl control;
};

TEST_F(MovieControlTest, LoadingShowsTheFirstFrame) {
    control.setMovie(path("bar.swf"));
    EXPECT_EQ(control.movie(), path("bar.swf"));
    EXPECT_EQ(control.totalFrames(), test::SlidingBarFrames);
    EXPECT_EQ(control.frameNum(), 0);
    EXPECT_EQ(shownFrame(), 0);
    EXPECT_EQ(shown().pixel(50, 50), Green);  // the movie's own background
}

TEST_F(MovieControlTest, AnUnreadableFileHasNoFrames) {
    control.setMovie(path("broken.swf"));
    EXPECT_EQ(control.movie(), path("broken.swf"));
    EXPECT_EQ(control.totalFrames(), 0);
    control.setFrameNum(5);
    control.play();
    EXPECT_EQ(control.frameNum(), 0);
}

TEST_F(MovieControlTest, EmptyPathUnloads) {
    control.setMovie(path("bar.swf"));
    control.setMovie(QString());
    EXPECT_EQ(control.movie(), QString());
    EXPECT_EQ(control.totalFrames(), 0);
    EXPECT_EQ(shown().pixel(5, 50), White);
}

TEST_F(MovieControlTest, SettingTheFrameWithNoMovieDoesNothing) {
    control.setFrameNum(4);
    EXPECT_EQ(control.frameNum(), 0);
}

struct FrameCase {
    int set;
    int stored;
    int shown;
};

class FrameNumbers : public MovieControlTest, public ::testing::WithParamInterface<FrameCase> {};

// The stored value is clamped to 0 ... TotalFrames, and TotalFrames shows the last frame, so a
// scrub that steps one past either end wraps as the control bar expects.
TEST_P(FrameNumbers, AreClampedAndShown) {
    control.setMovie(path("bar.swf"));
    control.setFrameNum(GetParam().set);
    EXPECT_EQ(control.frameNum(), GetParam().stored);
    EXPECT_EQ(shownFrame(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameNumbers,
                         ::testing::Values(FrameCase{3, 3, 3}, FrameCase{0, 0, 0}, FrameCase{9, 9, 9},
                                           FrameCase{-1, 0, 0}, FrameCase{10, 10, 9}, FrameCase{11, 10, 9},
                                           FrameCase{-2147483647 - 1, 0, 0}, FrameCase{2147483647, 10, 9}));

TEST_F(MovieControlTest, GoingBackRebuildsTheEarlierFrame) {
    control.setMovie(path("bar.swf"));
    control.setFrameNum(8);
    control.setFrameNum(2);
    EXPECT_EQ(shownFrame(), 2);
}

TEST_F(MovieControlTest, PlayRunsOnAndStopKeepsTheFrame) {
    control.setMovie(path("bar.swf"));
    control.setFrameNum(2);
    control.play();
    EXPECT_TRUE(control.isRunning());
    ASSERT_TRUE(test::eventually([&] { return control.frameNum() >= 4; }));
    control.stop();
    EXPECT_FALSE(control.isRunning());
    const int stopped = control.frameNum();
    QTest::qWait(150);
    EXPECT_EQ(control.frameNum(), stopped);
    EXPECT_EQ(shownFrame(), stopped);
}

TEST_F(MovieControlTest, WithoutLoopPlaybackHaltsOnTheLastFrame) {
    control.setMovie(path("bar.swf"));
    control.setLoop(false);
    control.setFrameNum(7);
    control.play();
    ASSERT_TRUE(test::eventually([&] { return control.frameNum() == 9; }));
    QTest::qWait(200);  // several frames' time at 30 per second
    EXPECT_EQ(control.frameNum(), 9);
}

TEST_F(MovieControlTest, WithLoopPlaybackWrapsToTheFirstFrame) {
    control.setMovie(path("bar.swf"));
    control.setFrameNum(8);
    control.play();
    ASSERT_TRUE(test::eventually([&] { return control.frameNum() < 8; }));
}

// The wait above can fail: a movie that never moves is reported.
TEST_F(MovieControlTest, WaitingForPlaybackThatNeverComesFails) {
    control.setMovie(path("bar.swf"));
    control.setFrameNum(3);
    EXPECT_FALSE(test::eventually([&] { return control.frameNum() != 3; }, 100));
}

struct BackgroundCase {
    int value;
    QRgb shown;
};

class Backgrounds : public MovieControlTest, public ::testing::WithParamInterface<BackgroundCase> {};

// The bands beside a square stage in a wide area take the background value; the stage keeps the
// movie's own colour whatever the value, so that nothing the movie draws vanishes into it.
TEST_P(Backgrounds, ColourTheBandsAroundTheStage) {
    control.setMovie(path("bar.swf"));
    control.resize(200, 100);
    control.setBackgroundColor(GetParam().value);
    EXPECT_EQ(control.backgroundColor(), GetParam().value);
    EXPECT_EQ(shown().pixel(5, 50), GetParam().shown) << "left band";
    EXPECT_EQ(shown().pixel(195, 50), GetParam().shown) << "right band";
    EXPECT_EQ(shown().pixel(100, 50), Green) << "stage";
}

// With no movie the whole area is the band: the options dialog's swatch.
TEST_P(Backgrounds, FillAnAreaWithNoMovie) {
    if (GetParam().value < 0) GTEST_SKIP() << "no movie, so no colour of its own";
    control.setBackgroundColor(GetParam().value);
    EXPECT_EQ(shown().pixel(50, 50), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, Backgrounds,
                         ::testing::Values(BackgroundCase{-1, Green}, BackgroundCase{-5, Green},
                                           BackgroundCase{0, qRgb(0, 0, 0)}, BackgroundCase{5, qRgb(5, 5, 5)},
                                           BackgroundCase{125, qRgb(125, 125, 125)},
                                           BackgroundCase{255, qRgb(255, 255, 255)},
                                           BackgroundCase{260, qRgb(255, 255, 255)},
                                           BackgroundCase{0x123456, qRgb(255, 255, 255)}));

// A 200x100 area for a square stage: pixels 5 and 195 across, 50 down, tell the modes apart.
TEST_F(MovieControlTest, ScaleModesPlaceTheStageCentred) {
    const QRgb grey = qRgb(100, 100, 100);
    control.setMovie(path("bar.swf"));
    control.setBackgroundColor(100);
    control.resize(200, 100);
    control.setScaleMode(0);  // letterboxed: the stage spans x 50 ... 150
    EXPECT_EQ(shown().pixel(5, 50), grey);
    EXPECT_EQ(shown().pixel(45, 50), grey);
    EXPECT_EQ(shown().pixel(55, 50), Red);
    EXPECT_EQ(shown().pixel(65, 50), Green);
    control.setScaleMode(2);  // stretched: the bar is 20 pixels wide at the left, no band
    EXPECT_EQ(shown().pixel(15, 50), Red);
    EXPECT_EQ(shown().pixel(25, 50), Green);
    control.setScaleMode(1);  // cropped: twice the size, the top and bottom quarters cut off
    EXPECT_EQ(shown().pixel(15, 50), Red);
    EXPECT_EQ(shown().pixel(25, 5), Green);
}

}  // namespace
