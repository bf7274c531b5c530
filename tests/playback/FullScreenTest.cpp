#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "TinyMovie.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "playback/frmFull.h"
#include "skin/MiscMenu.h"

using namespace rv;

namespace {

class FullScreenTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakePlatform platform;
    Module1 m;
    std::unique_ptr<frmMain> window;

    void SetUp() override {
        m.AppFolder = folder.path();
        platform.screen = QSize(1024, 768);
        window = std::make_unique<frmMain>(m, platform);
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
    EXPECT_EQ(full->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(full->Flash2->geometry(), QRect(16, 16, 1024 - 32, 768 - 32));
    EXPECT_EQ(full->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(full->Flash2->backgroundColor(), 125);
    EXPECT_EQ(full->Flash2->scaleMode(), 2);
}

TEST_F(FullScreenTest, MovieMovesAcrossAndPlaysThereWhateverThePlayState) {
    m.IsPlaying = false;
    window->Flash->stop();
    frmFull* full = enter();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(window->Flash->movie().isEmpty());
    EXPECT_EQ(full->Flash2->movie(), m.CurrentMovie);
    EXPECT_TRUE(full->Flash2->isRunning());
    // A second request while it is open opens no second window.
    window->mnuMisc->mnuFull->trigger();
    EXPECT_EQ(window->findChildren<frmFull*>().size(), 1);
}

TEST_F(FullScreenTest, ClickOnTheMarginGivesTheMovieBackAndClosesTheWindow) {
    for (bool playing : {true, false}) {
        m.IsPlaying = playing;
        QPointer<frmFull> full = enter();
        ASSERT_TRUE(full);
        QTest::mouseClick(full->Flash2, Qt::LeftButton, {}, QPoint(100, 100));  // on the movie
        EXPECT_TRUE(window->Flash->movie().isEmpty());
        QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(5, 5));
        deleteClosed();
        EXPECT_FALSE(full);
        EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
        EXPECT_EQ(window->Flash->isRunning(), playing);
    }
}

TEST_F(FullScreenTest, ClosingTheWindowAnotherWayGivesTheMovieBackToo) {
    m.IsPlaying = true;
    QPointer<frmFull> full = enter();
    ASSERT_TRUE(full);
    full->close();
    deleteClosed();
    EXPECT_FALSE(full);
    EXPECT_EQ(window->Flash->movie(), m.CurrentMovie);
    EXPECT_TRUE(window->Flash->isRunning());
}

}  // namespace
