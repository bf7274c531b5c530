// The movie control passes the pointer and the keys to the movie: a button highlights under the
// pointer and runs its press, through the scale mode's placement, with the hand cursor over it;
// a hidden pointer is hidden over the movie only.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "MovieFixtures.h"
#include "TempFolder.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

class MovieInputTest : public ::testing::Test {
protected:
    MovieInputTest() {
        folder.write(QStringLiteral("button.swf"), test::buttonMovie());
        control.resize(100, 100);
        control.setMovie(folder.path() + QStringLiteral("button.swf"));
    }
    // The pointer moves with no button down (sent straight to the control, which needs no window).
    void moveTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, control.mapToGlobal(point), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&control, &move);
    }
    QRgb shownAt(QPoint point) { return control.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(point); }

    test::TempFolder folder;
    MovieControl control;
};

TEST_F(MovieInputTest, TheButtonLightsUpUnderThePointerAndShowsTheHand) {
    EXPECT_EQ(shownAt({50, 50}), test::ButtonUpColor);
    moveTo(QPoint(50, 50));
    EXPECT_EQ(shownAt({50, 50}), test::ButtonOverColor);
    EXPECT_EQ(control.cursor().shape(), Qt::PointingHandCursor);
    moveTo(QPoint(10, 10));
    EXPECT_EQ(shownAt({50, 50}), test::ButtonUpColor);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MovieInputTest, APressRunsTheButtonsActions) {
    moveTo(QPoint(50, 50));
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(shownAt({50, 50}), test::ButtonDownColor);
    EXPECT_EQ(shownAt({5, 5}), test::PressedColor);
    EXPECT_EQ(control.frameNum(), 1);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(shownAt({50, 50}), test::ButtonOverColor);
}

// Letterboxed in a wide control, the stage covers x = 50 ... 150: the margin is not the movie.
TEST_F(MovieInputTest, PointsMapThroughTheMoviesPlacement) {
    control.resize(200, 100);
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(45, 50));
    EXPECT_EQ(control.frameNum(), 0);
    moveTo(QPoint(100, 50));
    EXPECT_EQ(shownAt({100, 50}), test::ButtonOverColor);
    control.setScaleMode(2);  // stretched: the button now spans x = 50 ... 150 as well
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(control.frameNum(), 1);
}

TEST_F(MovieInputTest, OnlyTheLeftButtonPresses) {
    QTest::mouseClick(&control, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseClick(&control, Qt::MiddleButton, {}, QPoint(50, 50));
    EXPECT_EQ(control.frameNum(), 0);
}

TEST_F(MovieInputTest, WithoutAMovieEventsGoToTheParent) {
    control.setMovie(QString());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setAccepted(true);
    QCoreApplication::sendEvent(&control, &press);
    EXPECT_FALSE(press.isAccepted());
}

}  // namespace
