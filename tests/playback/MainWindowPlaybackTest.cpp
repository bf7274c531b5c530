#include <gtest/gtest.h>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTreeView>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "MovieFixtures.h"
#include "TempFolder.h"
#include "TinyMovie.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "options/frmOption.h"
#include "playback/MovieControl.h"
#include "playback/PlayState.h"
#include "search/CacheFolders.h"
#include "search/SearchWindowHost.h"
#include "search/frmSearch.h"
#include "skin/MiscMenu.h"
#include "skin/PictureBox.h"

using namespace rv;

namespace {

class MainWindowPlaybackTest : public test::MainWindowFixture {
protected:
    QString movie;

    void SetUp() override {
        movie = test::writeTinyMovie(folder, "intro.swf", 30);
        m.Settings.LastFolder = "/old/";
        makeWindow();
    }
    void openMovie(const QString& path) {
        m.CurrentMovie = path;
        window->subOLE();
    }
};

// Sends a drag and a drop of `urls` to `target`; true when the drag was accepted.
bool dropOn(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

TEST_F(MainWindowPlaybackTest, DropOnTheWindowOrEitherBarPlaysTheMovie) {
    const std::pair<QWidget*, QString> targets[] = {
        {window.get(), "/a/one.swf"}, {window->picBar1, "/b/two.SWF"}, {window->picBar2, "/c/three.swf"}};
    for (const auto& [target, path] : targets) {
        SCOPED_TRACE(path.toStdString());
        window->Flash->setVisible(false);
        m.IsPlaying = false;
        EXPECT_TRUE(dropOn(target, {QUrl::fromLocalFile(path), QUrl::fromLocalFile("/d/four.swf")}));
        EXPECT_EQ(window->Flash->movie(), path);
        EXPECT_FALSE(window->Flash->isHidden());
        EXPECT_EQ(m.CurrentMovie, path);
        EXPECT_TRUE(m.IsPlaying);
        EXPECT_EQ(m.Settings.LastFolder, path.left(3));
    }
    EXPECT_EQ(window->windowTitle(), "REEL VORTEX");
}

TEST_F(MainWindowPlaybackTest, DropOfAnotherKindOfFileIsIgnored) {
    dropOn(window->picBar1, {QUrl::fromLocalFile("/a/x.swf.txt"), QUrl::fromLocalFile("/a/b.swf")});
    QMimeData text;
    text.setText("/a/c.swf");
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(window->Flash->movie().isEmpty());
    EXPECT_TRUE(m.CurrentMovie.isEmpty());
    EXPECT_EQ(m.Settings.LastFolder, "/old/");
}

TEST_F(MainWindowPlaybackTest, CommandLineMovieCountsAsDropped) {
    m.CommandLineMovie = movie;
    window->load();
    EXPECT_EQ(m.CurrentMovie, movie);
    EXPECT_TRUE(m.IsPlaying);
    EXPECT_TRUE(window->Flash->isRunning());
    EXPECT_EQ(m.Settings.LastFolder, folder.path());
    EXPECT_TRUE(m.MovieTitle.isEmpty());
}

TEST_F(MainWindowPlaybackTest, MiscMenuHasTheEntriesInOrderWithTheirCaptions) {
    auto* menu = window->findChild<QMenu*>("mnuMisc");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "その他 (&M)");
    QStringList captions;
    QStringList names;
    for (QAction* action : menu->actions()) {
        captions << action->text();
        names << action->objectName();
    }
    EXPECT_EQ(captions, (QStringList{"キャプチャー (&C)", "フルスクリーン (&F)", "ブックマーク (&B)", "", "設定 (&E)",
                                     "バージョン情報"}));
    EXPECT_EQ(names, (QStringList{"mnuCapture", "mnuFull", "mnuBook", "mnuLine3", "mnuOption", "mnuVersion"}));
    EXPECT_TRUE(menu->actions()[3]->isSeparator());

    auto* book = window->findChild<QMenu*>("mnuBook");
    ASSERT_NE(book, nullptr);
    QStringList bookCaptions;
    for (QAction* action : book->actions()) bookCaptions << action->text();
    EXPECT_EQ(bookCaptions, (QStringList{"再生 (&P)", "記録 (&R)", "クリア"}));
    for (const char* name : {"mnuBookPlay", "mnuBRec"}) {
        QStringList entries;
        for (QAction* action : window->findChild<QMenu*>(name)->actions()) entries << action->text();
        EXPECT_EQ(entries, (QStringList{"&1 :", "&2 :", "&3 :", "&4 :", "&5 :"})) << name;
    }
}

TEST_F(MainWindowPlaybackTest, BookmarkEntriesRecordJumpAndClear) {
    MiscMenu& menu = *window->mnuMisc;
    menu.mnuRCount[2]->trigger();  // no movie yet: nothing
    EXPECT_EQ(menu.mnuRCount[2]->text(), "&3 :");

    openMovie(movie);
    window->Flash->setFrameNum(12);
    menu.mnuRCount[2]->trigger();
    EXPECT_EQ(m.Bookmarks[2], 12);
    EXPECT_EQ(menu.mnuRCount[2]->text(), "&3 : 12");
    EXPECT_EQ(menu.mnuPCount[2]->text(), menu.mnuRCount[2]->text());

    for (bool playing : {true, false}) {
        m.IsPlaying = playing;
        window->Flash->setFrameNum(3);
        menu.mnuPCount[2]->trigger();
        EXPECT_EQ(window->Flash->frameNum(), 12);
        EXPECT_EQ(window->Flash->isRunning(), playing);
    }

    menu.mnuClearCount->trigger();
    EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(menu.mnuPCount[slot]->text(), QString("&%1 :").arg(slot + 1));
        EXPECT_EQ(menu.mnuRCount[slot]->text(), QString("&%1 :").arg(slot + 1));
    }
}

TEST_F(MainWindowPlaybackTest, SimpleMenuEntriesReachTheirCommands) {
    window->mnuMisc->mnuVersion->trigger();
    EXPECT_EQ(platform.messages.size(), 1u);
    window->mnuMisc->mnuFull->trigger();  // no movie opened
    EXPECT_EQ(platform.beeps, 1);
    window->mnuMisc->mnuCapture->trigger();  // no movie loaded
    EXPECT_EQ(platform.beeps, 2);
    openMovie(movie);
    window->mnuMisc->mnuOption->trigger();
    auto* dialog = window->findChild<frmOption*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(window->Flash->isRunning());
}

TEST_F(MainWindowPlaybackTest, BarReleaseRunsTheCommandOfTheCurrentButton) {
    platform.registry[{ShellFoldersKey, "Cache"}] = folder.path() + "cache";
    openMovie(movie);
    m.HoverButton = 2;
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::RightButton);
    EXPECT_TRUE(m.IsPlaying);
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    EXPECT_FALSE(m.IsPlaying);
    EXPECT_FALSE(window->Flash->isRunning());
    m.HoverButton = 3;
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    EXPECT_TRUE(window->Flash->isHidden());
    EXPECT_TRUE(window->Flash->movie().isEmpty());
    m.HoverButton = 1;
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    EXPECT_FALSE(window->Flash->isHidden());
    EXPECT_EQ(window->Flash->movie(), movie);
    m.HoverButton = 6;
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    ASSERT_NE(window->searchWindow()->window(), nullptr);
    EXPECT_TRUE(window->searchWindow()->window()->isVisible());
    EXPECT_TRUE(window->Flash->movie().isEmpty());
    EXPECT_FALSE(m.IsPlaying);
}

TEST_F(MainWindowPlaybackTest, MoviePlayedFromTheSearchWindowRenamesTheWindowAndClearsBookmarks) {
    folder.write("cache/Content.IE5/AB12CD34/clip[1].swf", "FWS");
    platform.registry[{ShellFoldersKey, "Cache"}] = folder.path() + "cache";
    openMovie(movie);
    window->mnuMisc->mnuRCount[0]->trigger();
    m.Bookmarks[3] = 77;
    m.HoverButton = 6;
    emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    frmSearch* search = window->searchWindow()->window();
    ASSERT_NE(search, nullptr);
    ASSERT_EQ(search->ListView1->model()->rowCount(), 1);
    const QModelIndex first = search->ListView1->model()->index(0, 0);
    search->ListView1->setCurrentIndex(first);
    emit search->ListView1->clicked(first);
    EXPECT_EQ(window->windowTitle(), TitleCaption(m.MovieTitle));
    EXPECT_FALSE(m.MovieTitle.isEmpty());
    EXPECT_EQ(m.Bookmarks, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(window->mnuMisc->mnuPCount[0]->text(), "&1 :");
    EXPECT_EQ(window->mnuMisc->mnuRCount[0]->text(), "&1 :");
}

TEST_F(MainWindowPlaybackTest, HeldStepButtonTakesTheMouseAndHoldsBackMovesUntilTheRelease) {
    window->show();
    openMovie(movie);
    QSignalSpy moves(window->picBar1, &PictureBox::mouseMoved);
    auto move = [this] {
        QMouseEvent event(QEvent::MouseMove, QPointF(40, 3), window->picBar1->mapToGlobal(QPointF(40, 3)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->picBar1, &event);
    };
    platform.atYield(3, [&] {
        EXPECT_TRUE(window->IsHolding());
        EXPECT_EQ(QWidget::mouseGrabber(), window->picBar1);
        move();
        EXPECT_EQ(moves.count(), 0);
        emit window->picBar1->mouseReleased(QPoint(40, 3), Qt::LeftButton);
    });
    m.HoverButton = 4;
    emit window->picBar1->mousePressed(QPoint(40, 3), Qt::LeftButton);
    EXPECT_FALSE(window->IsHolding());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(window->Flash->isRunning());
    EXPECT_EQ(m.HoverButton, 4);
    move();
    EXPECT_EQ(moves.count(), 1);
}

// Each pass of the scrub loop yields twice, steps, yields three times, stops the movie and yields
// twice more; the release comes in the last yields of the last pass wanted.
TEST_F(MainWindowPlaybackTest, HeldStepButtonStepsTheMovieAndWrapsAtEitherEnd) {
    constexpr int YieldsPerPass = 7;
    struct ScrubCase {
        const char* name;
        std::int32_t button;
        std::int32_t start;
        std::vector<std::int32_t> frames;  // after each step
    };
    const ScrubCase cases[] = {
        {"ForwardPastTheLastFrameStopsThereThenWraps", 4, 27, {29, 30, 0, 2}},
        {"BackPastFrameZeroStopsThereThenWraps", 0, 3, {1, 0, 30, 28}},
    };
    window->show();
    openMovie(movie);
    ASSERT_EQ(window->Flash->totalFrames(), 30);
    for (const ScrubCase& c : cases) {
        for (bool playing : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (playing ? " playing" : " stopped"));
            m.IsPlaying = playing;
            window->Flash->stop();
            window->Flash->setFrameNum(c.start);
            std::vector<std::int32_t> seen;
            const int passes = static_cast<int>(c.frames.size());
            for (int pass = 0; pass < passes; ++pass) {
                platform.atYield(pass * YieldsPerPass + 3, [&] {
                    seen.push_back(window->Flash->frameNum());
                    EXPECT_TRUE(window->IsHolding());
                });
            }
            platform.atYield(passes * YieldsPerPass - 1,
                             [&] { emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton); });
            m.HoverButton = c.button;
            emit window->picBar1->mousePressed(QPoint(1, 1), Qt::LeftButton);
            EXPECT_EQ(seen, c.frames);
            EXPECT_FALSE(window->IsHolding());
            EXPECT_EQ(window->Flash->frameNum(), c.frames.back());
            EXPECT_EQ(window->Flash->isRunning(), playing);
        }
    }
}

// Closing the main window while a step button is held ends the scrub loop there, so the run can
// end; were it to go on, a release many passes later stops it and the test fails.
TEST_F(MainWindowPlaybackTest, ClosingDuringAScrubEndsTheLoop) {
    window->show();
    openMovie(movie);
    platform.atYield(3, [&] { window->close(); });
    bool stillScrubbing = false;
    platform.atYield(100, [&] {
        stillScrubbing = window->IsHolding();
        emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    });
    m.HoverButton = 4;
    emit window->picBar1->mousePressed(QPoint(1, 1), Qt::LeftButton);
    EXPECT_FALSE(stillScrubbing);
    EXPECT_FALSE(window->IsHolding());
    EXPECT_EQ(platform.processEnds, 1);
}

TEST_F(MainWindowPlaybackTest, CaptureOfTheMainWindowIsTheMovieAreaSize) {
    folder.write("bar.swf", test::slidingBarMovie());
    window->resize(400, 300);
    window->show();
    openMovie(folder.path() + "bar.swf");
    platform.messageAnswers.push_back(MessageAnswer::No);
    window->Flash->resize(120, 90);
    window->Flash->stop();
    window->Flash->setFrameNum(5);
    window->mnuMisc->mnuCapture->trigger();
    // The 100 x 100 stage shows at 90 x 90 from x = 15; frame 5's bar covers stage x 50 ... 60.
    EXPECT_EQ(platform.clipboard.size(), QSize(120, 90));
    EXPECT_EQ(platform.clipboard.pixelColor(64, 45), QColor(Qt::red));
    EXPECT_EQ(platform.clipboard.pixelColor(30, 45), QColor(Qt::green));
    EXPECT_TRUE(window->Flash->loop());
    EXPECT_TRUE(window->Flash->isRunning());
}

}  // namespace
