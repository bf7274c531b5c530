// What the running window does with a later start's text: its movie plays as a dropped one and
// the window comes to the front.
#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

#include "MainWindowFixture.h"
#include "TinyMovie.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "playback/frmFull.h"
#include "skin/MiscMenu.h"

using namespace rv;

namespace {

class LaterStartTest : public test::MainWindowFixture {
protected:
    QString first;
    QString second;

    void SetUp() override {
        first = test::writeTinyMovie(folder, "first.swf", 30);
        second = test::writeTinyMovie(folder, "second.swf", 30);
        m.Settings.LastFolder = "/old/";
        makeWindow();
        window->load();
        window->show();
        ASSERT_TRUE(platform.laterStart) << "the window listens once it is loaded";
    }
};

TEST_F(LaterStartTest, MoviePlaysAsADroppedOneAndTheWindowComesToTheFront) {
    m.MovieTitle = "kept";
    m.Bookmarks = {4, 0, 0, 0, 0};
    m.IsPlaying = false;
    window->setWindowTitle("caption");
    window->showMinimized();
    platform.laterStart(second);
    EXPECT_EQ(m.CurrentMovie, second);
    EXPECT_EQ(window->Flash->movie(), second);
    EXPECT_TRUE(window->Flash->isRunning());
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_EQ(m.Settings.LastFolder, folder.path());
    // A drop leaves these as they are.
    EXPECT_EQ(m.MovieTitle, "kept");
    EXPECT_EQ(m.Bookmarks[0], 4);
    EXPECT_EQ(window->windowTitle(), "caption");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// No movie, or a text that names none: the window only comes to the front.
TEST_F(LaterStartTest, WithoutAMovieTheWindowOnlyComesToTheFront) {
    for (const QString& text : {QString(), QString("notes.txt"), QString("\"/a/b.swf\"")}) {
        m.CurrentMovie = first;
        window->subOLE();
        window->showMinimized();
        platform.laterStart(text);
        EXPECT_EQ(m.CurrentMovie, first) << text.toStdString();
        EXPECT_EQ(window->Flash->movie(), first);
        EXPECT_FALSE(window->isMinimized());
    }
}

// The full-screen window gives its movie back before the new one plays in the main window.
TEST_F(LaterStartTest, FullScreenEndsBeforeTheMovieChanges) {
    m.CurrentMovie = first;
    window->subOLE();
    window->mnuMisc->mnuFull->trigger();
    QPointer<frmFull> full = window->findChild<frmFull*>();
    ASSERT_TRUE(full);
    platform.laterStart(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(full);
    EXPECT_EQ(window->Flash->movie(), second);
    EXPECT_TRUE(window->Flash->isRunning());
}

}  // namespace
