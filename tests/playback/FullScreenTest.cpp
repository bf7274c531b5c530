#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "MainWindowFixture.h"
#include "TinyMovie.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "playback/frmFull.h"
#include "skin/MiscMenu.h"

using namespace rv;

namespace {

class FullScreenTest : public test::MainWindowFixture {
protected:
    void SetUp() override {
        platform.screen = QSize(1024, 768);
        makeWindow();
        window->show();
        m.CurrentMovie = test::writeTinyMovie(folder, "intro.swf", 30);
        window->subOLE();
        window->Flash->setBackgroundColor(125);
        window->Flash->setScaleMode(2);
    }
    frmFull* enter() {
        window->mnuMisc->mnuFull->trigger();
        return window->findChild<frmFull*>();
    }
    static void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(FullScreenTest, CoversTheScreenWithTheMovieInsideABlackMargin) {
    frmFull* full = enter();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isVisible());
    EXPECT_TRUE(full->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(full->windowFlags() & Qt::Tool);  // no task-bar entry
    EXPECT_TRUE(full->windowState() & Qt::WindowFullScreen) << "the window manager is told";
    EXPECT_EQ(full->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(full->Flash2->geometry(), QRect(16, 16, 1024 - 32, 768 - 32));
    EXPECT_EQ(full->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(full->Flash2->backgroundColor(), 125);
    EXPECT_EQ(full->Flash2->scaleMode(), 2);
}

// The movie restarts ten frames back, or where it is when that would be before frame 0.
TEST_F(FullScreenTest, MovieMovesAcrossTenFramesBackAndPlaysThereWhateverThePlayState) {
    const std::pair<std::int32_t, std::int32_t> starts[] = {{25, 15}, {30, 20}, {10, 0}, {7, 7}};
    for (auto [frame, start] : starts) {
        SCOPED_TRACE(frame);
        m.IsPlaying = false;
        window->Flash->setMovie(m.CurrentMovie);
        window->Flash->setFrameNum(frame);
        QPointer<frmFull> full = enter();
        ASSERT_TRUE(full);
        EXPECT_TRUE(window->Flash->movie().isEmpty());
        EXPECT_EQ(full->Flash2->movie(), m.CurrentMovie);
        EXPECT_EQ(full->Flash2->frameNum(), start);
        EXPECT_TRUE(full->Flash2->isRunning());
        // A second request while it is open opens no second window.
        window->mnuMisc->mnuFull->trigger();
        EXPECT_EQ(window->findChildren<frmFull*>().size(), 1);
        full->close();
        deleteClosed();
    }
}

TEST_F(FullScreenTest, ClickOnTheMarginGivesTheMovieBackAndClosesTheWindow) {
    for (bool playing : {true, false}) {
        m.IsPlaying = playing;
        QPointer<frmFull> full = enter();
        ASSERT_TRUE(full);
        QTest::mouseClick(full->Flash2, Qt::LeftButton, {}, QPoint(100, 100));  // on the movie
        EXPECT_TRUE(window->Flash->movie().isEmpty());
        // Held still so that the frame reached is known.
        full->Flash2->stop();
        full->Flash2->setFrameNum(22);
        QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(5, 5));
        deleteClosed();
        EXPECT_FALSE(full);
        EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
        EXPECT_EQ(window->Flash->frameNum(), 22);
        EXPECT_EQ(window->Flash->isRunning(), playing);
    }
}

// Leaving during the hand-over's wait (a click on the margin or a close) cancels the hand-over:
// the main window keeps its movie as it was, the window goes, and full screen works again later.
TEST_F(FullScreenTest, LeavingDuringTheHandOverCancelsItCleanly) {
    const std::pair<const char*, std::function<void(frmFull*)>> ways[] = {
        {"click on the margin", [](frmFull* full) { QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"close", [](frmFull* full) { full->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        m.IsPlaying = true;
        window->Flash->setMovie(m.CurrentMovie);
        window->Flash->setFrameNum(12);
        window->Flash->play();
        QPointer<frmFull> full;
        bool left = false;
        platform.atYield(1, [&, leave = leave] {
            full = window->findChild<frmFull*>();
            left = full != nullptr;
            if (full) leave(full);
        });
        enter();
        deleteClosed();
        ASSERT_TRUE(left) << "the user left during the hand-over's wait";
        EXPECT_FALSE(full) << "the window is gone";
        EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
        EXPECT_TRUE(window->Flash->isRunning());
        EXPECT_GE(window->Flash->frameNum(), 12);

        QPointer<frmFull> again = enter();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Flash2->movie(), m.CurrentMovie);
        again->close();
        deleteClosed();
    }
}

// Esc and F11 do what a click on the margin does, whichever control has the keyboard.
TEST_F(FullScreenTest, EscAndF11GiveTheMovieBackAndCloseTheWindow) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F11}) {
        SCOPED_TRACE(key);
        m.IsPlaying = false;
        QPointer<frmFull> full = enter();
        ASSERT_TRUE(full);
        ASSERT_TRUE(QTest::qWaitForWindowActive(full));
        full->Flash2->stop();
        full->Flash2->setFrameNum(18);
        full->Flash2->setFocus();
        QTest::keyClick(full->Flash2, key);
        deleteClosed();
        EXPECT_FALSE(full);
        EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
        EXPECT_EQ(window->Flash->frameNum(), 18);
        EXPECT_FALSE(window->Flash->isRunning());
    }
}

TEST_F(FullScreenTest, ClosingTheWindowAnotherWayGivesTheMovieBackToo) {
    m.IsPlaying = true;
    QPointer<frmFull> full = enter();
    ASSERT_TRUE(full);
    full->Flash2->stop();
    full->Flash2->setFrameNum(30);
    full->close();
    deleteClosed();
    EXPECT_FALSE(full);
    EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
    EXPECT_EQ(window->Flash->frameNum(), 30);
    EXPECT_TRUE(window->Flash->isRunning());
}

}  // namespace
