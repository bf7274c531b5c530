// The main window's keys, pressed as a user does on the active window. Every command key holds
// Ctrl (F11 aside); the same keys without Ctrl are left to the movie and do nothing here.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "Eventually.h"
#include "MainWindowFixture.h"
#include "TinyMovie.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "playback/frmFull.h"

using namespace rv;

namespace {

class MainWindowKeysTest : public test::MainWindowFixture {
protected:
    QString movie;

    void SetUp() override {
        movie = test::writeTinyMovie(folder, "intro.swf", 30);
        makeWindow();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void openMovie() {
        m.CurrentMovie = movie;
        window->subOLE();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }
};

TEST_F(MainWindowKeysTest, CtrlSpacePausesAndPlaysOnFromTheSameFrame) {
    openMovie();
    ASSERT_TRUE(m.IsPlaying);
    press(Qt::Key_Space);
    EXPECT_FALSE(m.IsPlaying);
    EXPECT_FALSE(window->Flash->isRunning());
    window->Flash->setFrameNum(17);
    press(Qt::Key_Space);
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_TRUE(window->Flash->isRunning());
    EXPECT_EQ(window->Flash->movie(), movie);
    EXPECT_GE(window->Flash->frameNum(), 17) << "played on, not from the start";
}

// After the stop button the control holds no movie: Ctrl+Space then does what the play button does.
TEST_F(MainWindowKeysTest, CtrlSpaceAfterStopLoadsTheMovieAgain) {
    openMovie();
    window->Flash->setMovie(QString());
    window->Flash->setVisible(false);
    m.IsPlaying = false;
    press(Qt::Key_Space);
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_EQ(window->Flash->movie(), movie);
    EXPECT_TRUE(window->Flash->isVisible());
    EXPECT_TRUE(window->Flash->isRunning());
}

// One step of a frame group (2 frames for this 30-frame movie) as the step buttons make it,
// wrapping only from exactly either end, and the play state applied afterwards.
TEST_F(MainWindowKeysTest, CtrlLeftAndRightStepAsTheStepButtonsDo) {
    struct StepCase {
        Qt::Key key;
        std::int32_t from;
        std::int32_t to;
    };
    const StepCase cases[] = {{Qt::Key_Right, 10, 12}, {Qt::Key_Left, 10, 8}, {Qt::Key_Right, 29, 30},
                              {Qt::Key_Right, 30, 0},  {Qt::Key_Left, 1, 0},  {Qt::Key_Left, 0, 30}};
    openMovie();
    for (bool playing : {false, true}) {
        for (const StepCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.from << (c.key == Qt::Key_Right ? " forward" : " back")
                                            << (playing ? " playing" : " paused"));
            m.IsPlaying = playing;
            window->Flash->stop();
            window->Flash->setFrameNum(c.from);
            press(c.key);
            EXPECT_EQ(window->Flash->frameNum(), c.to);
            EXPECT_EQ(window->Flash->isRunning(), playing);
        }
    }
}

TEST_F(MainWindowKeysTest, StepKeysDoNothingWhileNoMovieWasOpened) {
    window->Flash->setMovie(movie);  // loaded, but neither opened nor dropped
    window->Flash->setFrameNum(10);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(window->Flash->frameNum(), 10);
}

TEST_F(MainWindowKeysTest, CtrlDigitsJumpToTheBookmarks) {
    openMovie();
    m.IsPlaying = false;
    m.Bookmarks = {3, 6, 9, 12, 0};
    const std::pair<Qt::Key, std::int32_t> jumps[] = {
        {Qt::Key_3, 9}, {Qt::Key_1, 3}, {Qt::Key_4, 12}, {Qt::Key_2, 6}, {Qt::Key_5, 6}};  // slot 5 is empty
    for (const auto& [key, frame] : jumps) {
        press(key);
        EXPECT_EQ(window->Flash->frameNum(), frame) << key;
    }
}

TEST_F(MainWindowKeysTest, CtrlOOpensAMovie) {
    const QString other = test::writeTinyMovie(folder, "other.swf", 5);
    platform.openAnswers = {other};
    press(Qt::Key_O);
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(m.CurrentMovie, other);
    EXPECT_EQ(window->Flash->movie(), other);
}

TEST_F(MainWindowKeysTest, F11AndCtrlFEnterFullScreen) {
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F11, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        SCOPED_TRACE(key);
        m.CurrentMovie.clear();
        press(key, modifiers);
        EXPECT_EQ(platform.beeps, 1) << "no movie opened: only a beep";
        EXPECT_EQ(window->findChild<frmFull*>(), nullptr);
        platform.beeps = 0;

        openMovie();
        press(key, modifiers);
        frmFull* full = window->findChild<frmFull*>();
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->Flash2->movie(), movie);
        delete full;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

// Without Ctrl the command keys belong to the movie: nothing of the player changes.
TEST_F(MainWindowKeysTest, KeysWithoutCtrlLeaveThePlayerAlone) {
    openMovie();
    m.Bookmarks = {3, 6, 9, 12, 15};
    window->Flash->stop();
    window->Flash->setFrameNum(20);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_1, Qt::Key_O, Qt::Key_F, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        press(key, Qt::NoModifier);
        EXPECT_TRUE(m.IsPlaying);
        EXPECT_EQ(window->Flash->frameNum(), 20);
        EXPECT_FALSE(window->Flash->isRunning());
        EXPECT_TRUE(platform.openRequests.empty());
        EXPECT_EQ(window->findChild<frmFull*>(), nullptr);
    }
}

}  // namespace
