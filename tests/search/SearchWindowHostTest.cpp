#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTreeView>

#include "SearchFixture.h"
#include "search/SearchWindowHost.h"
#include "search/frmSearch.h"

using namespace rv;

namespace {

class SearchWindowHostTest : public test::SearchFixture {
protected:
    SearchWindowHost host{m, platform, link()};

    void closeWindow() {
        host.window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void play(const QString& text) {
        SearchCommands& commands = host.window()->commands();
        select(commands, rowOf(commands, text));
        commands.PlaySelection();
    }
};

TEST_F(SearchWindowHostTest, OpeningAnOpenWindowOnlyRaisesIt) {
    tree.addFile("A", "clip[1].swf");
    host.show();
    ASSERT_NE(host.window(), nullptr);
    EXPECT_TRUE(host.window()->isVisible());
    frmSearch* first = host.window();
    host.show();
    EXPECT_EQ(host.window(), first);
    EXPECT_EQ(platform.beeps, 1);  // one scan
}

TEST_F(SearchWindowHostTest, EveryCreationScansAgainAndTheVariablesSurviveClosing) {
    tree.addFile("A", "clip[1].swf");
    const QString movie = tree.addFile("A", "movie[1].swf");
    host.show();
    play("movie");
    Flash.setMovie(QString());
    closeWindow();
    EXPECT_EQ(host.window(), nullptr);
    EXPECT_EQ(host.state().LastPlayedText, "movie");

    QFile::remove(tree.subfolder("A") + "/clip[1].swf");
    host.show();
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(rowTexts(host.window()->commands().model()), QStringList({"movie"}));
    play("movie");  // the row played last before closing
    EXPECT_EQ(Flash.movie(), "");
    EXPECT_FALSE(host.window()->Command1->isEnabled());
}

TEST_F(SearchWindowHostTest, OpeningAgainDuringTheScanShowsTheWindowOnlyWhenTheScanIsDone) {
    bool visibleDuringScan = true;
    platform.atYield(1, [&] {
        host.show();
        visibleDuringScan = host.window()->isVisible();
    });
    host.show();
    EXPECT_FALSE(visibleDuringScan);
    EXPECT_TRUE(host.window()->isVisible());
    EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
