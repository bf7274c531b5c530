#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeView>

#include "SearchFixture.h"
#include "TempFolder.h"
#include "search/frmSearch.h"

using namespace rv;

namespace {

class frmSearchTest : public test::SearchFixture {
protected:
    std::unique_ptr<frmSearch> window;

    void open() {
        window = std::make_unique<frmSearch>(m, platform, state, link());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QStringList rows() { return rowTexts(window->commands().model()); }

    QPoint rowCentre(int row) {
        return window->ListView1->visualRect(window->ListView1->model()->index(row, 0)).center();
    }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->ListView1->viewport(), button, {}, rowCentre(row));
    }

    // Delivers the timer's expiry now, as if 350 ms had passed.
    void fireFilterTimer() {
        ASSERT_TRUE(window->Timer1->isActive());
        QTimerEvent expiry(window->Timer1->timerId());
        QCoreApplication::sendEvent(window->Timer1, &expiry);
    }
};

TEST_F(frmSearchTest, ControlsAsCreated) {
    tree.addFile("A", "clip[1].swf");
    open();
    EXPECT_EQ(window->objectName(), "frmSearch");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("検索"));
    EXPECT_EQ(window->size(), QSize(362, 306));  // 5430 x 4590 twips
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("1 個のファイルが検索されました。"));
    EXPECT_EQ(window->findChild<QLineEdit*>("Text1")->text(), "");
    EXPECT_EQ(window->findChild<QPushButton*>("Command1")->text(), QStringLiteral("保存"));
    EXPECT_FALSE(window->Command1->isEnabled());
    auto* timer = window->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 350);
    EXPECT_FALSE(timer->isActive());
    auto* list = window->findChild<QTreeView*>("ListView1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ファイル名"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("サイズ (KB)"));
    EXPECT_EQ(list->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
    auto* menu = window->findChild<QMenu*>("mnuSearch");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("保存 (&S)"));
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("削除 (&D)"));
    EXPECT_FALSE(window->mnuSave->isEnabled());
    EXPECT_FALSE(window->mnuDelete->isEnabled());
}

TEST_F(frmSearchTest, TypingFiltersOnceAfterTheLastKeyRelease) {
    tree.addFile("A", "clip[1].swf");
    tree.addFile("A", "movie[1].swf");
    open();
    QSignalSpy rebuilds(&window->commands().model(), &QAbstractItemModel::modelReset);
    QTest::keyClicks(window->Text1, "mov");
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(rows(), QStringList({"clip", "movie"}));

    QTest::keyPress(window->Text1, Qt::Key_I);  // a key held down stops the wait
    EXPECT_FALSE(window->Timer1->isActive());
    QTest::keyRelease(window->Text1, Qt::Key_I);
    fireFilterTimer();
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_EQ(rows(), QStringList({"movie"}));

    window->Text1->setText("");  // not typed: starts nothing
    EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(frmSearchTest, ClickPlaysAndKeysInTheListPlayOrDelete) {
    const QString clip = tree.addFile("A", "clip[1].swf");
    const QString movie = tree.addFile("A", "movie[1].swf");
    open();
    clickRow(1);
    EXPECT_EQ(Flash.movie(), movie);
    EXPECT_TRUE(window->Command1->isEnabled());
    EXPECT_TRUE(window->mnuDelete->isEnabled());

    QTest::keyClick(window->ListView1, Qt::Key_Up);
    EXPECT_EQ(Flash.movie(), clip);
    EXPECT_EQ(captions, QStringList({"movie", "clip"}));

    platform.messageAnswers.push_back(MessageAnswer::No);
    QTest::keyClick(window->ListView1, Qt::Key_Delete);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(clip));
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    QTest::keyClick(window->ListView1, Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(clip));
    EXPECT_EQ(rows(), QStringList({"movie"}));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("1 個のファイルが検索されました。"));
}

TEST_F(frmSearchTest, DoubleClickPlaysThenSaves) {
    const QString clip = tree.addFile("A", "clip[1].swf");
    open();
    const test::TempFolder out;
    platform.saveAnswers.push_back(out.path() + "kept.swf");
    QTest::mouseClick(window->ListView1->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseDClick(window->ListView1->viewport(), Qt::LeftButton, {}, rowCentre(0));
    EXPECT_EQ(Flash.movie(), clip);
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_TRUE(out.exists("kept.swf"));
}

TEST_F(frmSearchTest, EnterSavesOnlyWhileTheSaveButtonIsEnabled) {
    tree.addFile("A", "clip[1].swf");
    open();
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_TRUE(platform.saveRequests.empty());
    clickRow(0);
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    window->Timer1->stop();
}

TEST_F(frmSearchTest, RightButtonOpensTheMenuWithTheEntryCommandsState) {
    tree.addFile("A", "clip[1].swf");
    open();
    clickRow(0, Qt::RightButton);
    EXPECT_TRUE(window->mnuSearch->isVisible());
    EXPECT_FALSE(window->mnuSave->isEnabled());
    EXPECT_FALSE(window->mnuDelete->isEnabled());
    EXPECT_TRUE(Flash.movie().isEmpty());  // a right click plays nothing
    window->mnuSearch->hide();
}

TEST_F(frmSearchTest, HeaderClicksSortByThatColumn) {
    tree.addFile("A", "big[1].swf", 5000);
    tree.addFile("A", "small[1].swf", 1000);
    tree.addFile("A", "mid[1].swf", 3000);
    open();
    QHeaderView* header = window->ListView1->header();
    const QPoint sizeColumn(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sizeColumn);
    EXPECT_EQ(rows(), QStringList({"small", "mid", "big"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sizeColumn);
    EXPECT_EQ(rows(), QStringList({"big", "mid", "small"}));
}

TEST_F(frmSearchTest, LayoutFollowsTheSizeAndSnapsBackToTheMinimum) {
    open();
    window->resize(600, 500);
    QCoreApplication::processEvents();
    const int tpp = platform.twipsPerPixel();
    EXPECT_EQ(window->ListView1->width(), qRound((600 * tpp - 440) / double(tpp)));
    EXPECT_EQ(window->Text1->width(), window->ListView1->width());
    EXPECT_NEAR(window->Command1->geometry().right(), window->Text1->geometry().right(), 1);
    EXPECT_NEAR(window->ListView1->geometry().bottom() + 1, 500 - 562.5 / tpp, 1);
    EXPECT_NEAR(window->Command1->y(), window->ListView1->geometry().bottom() + 1 + 125.0 / tpp, 1);
    QHeaderView* header = window->ListView1->header();
    EXPECT_NEAR(header->sectionSize(0), window->ListView1->width() - 1.3 * header->sectionSize(1), 1);

    window->resize(100, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().size(), QSize(3000 / tpp, 3000 / tpp));

    header->resizeSection(1, 100000);  // a size column dragged far too wide
    window->resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->sectionSize(0), 0);
}

}  // namespace
