#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "app/Module1.h"
#include "app/OptionDialogCommand.h"
#include "app/frmMain.h"
#include "options/frmOption.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

class OptionDialog : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakePlatform platform;
    Module1 m;
    std::unique_ptr<frmMain> window;

    void SetUp() override {
        for (const char* file : {"skins/Default", "skins/Blue", "skins/bar.bmp"}) folder.write(file, "x");
        m.AppFolder = folder.path();
        m.Settings.SkinName = "Default";
        window = std::make_unique<frmMain>(m, platform);
        window->Flash->setMovie("/movies/a.swf");
        window->Flash->setScaleMode(0);
        window->Flash->setBackgroundColor(0);
        m.IsPlaying = true;
    }

    // The dialog as the settings entry of the misc menu leaves it: shown, with the movie stopped.
    QPointer<frmOption> open() {
        window->Flash->stop();
        return showOptionDialog(m, platform, *window);
    }
    template <typename T>
    static T* control(frmOption* dialog, const char* name) {
        T* found = dialog->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(OptionDialog, ShowsItsControlsWhereTheyBelong) {
    const QPointer<frmOption> dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "設定");
    EXPECT_EQ(dialog->size(), QSize(298, 350));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    struct Case {
        const char* name;
        QRect pixels;  // the twips divided by 15
        QString text;
    };
    const Case cases[] = {
        {"Label1", {14, 16, 217, 17}, "スキン選択"},
        {"Combo1", {88, 32, 201, 20}, {}},
        {"Label2", {14, 64, 217, 17}, "ムービーの表示方法"},
        {"Combo2", {88, 88, 201, 20}, {}},
        {"Label4", {16, 120, 217, 17}, "コントロールボタンのアニメーション"},
        {"Combo3", {88, 144, 201, 20}, {}},
        {"Label3", {14, 176, 217, 17}, "スクリーンの背景色"},
        {"swfColor", {256, 176, 33, 17}, {}},
        {"scrColor", {88, 200, 201, 17}, {}},
        {"File1", {40, 208, 33, 18}, {}},
        {"Check1", {14, 232, 273, 17}, "検索リストに 同じ名前のファイルを追加しない"},
        {"Command3", {13, 264, 272, 25}, "FLASH ﾌｧｲﾙを REEL VORTEX で開く"},
        {"Line1(0)", {8, 304, 280, 1}, {}},
        {"Line1(1)", {8, 305, 280, 1}, {}},
        {"Command2", {120, 320, 81, 25}, "キャンセル"},
        {"Command1", {208, 320, 81, 25}, "&OK"},
    };
    for (const Case& c : cases) {
        QWidget* widget = control<QWidget>(dialog, c.name);
        if (!widget) continue;
        EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), c.text) << c.name;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), c.text) << c.name;
        }
    }
    EXPECT_FALSE(control<QListWidget>(dialog, "File1")->isVisible());
    EXPECT_TRUE(control<QPushButton>(dialog, "Command1")->isDefault());
    EXPECT_EQ(control<QWidget>(dialog, "Line1(0)")->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(control<QWidget>(dialog, "Line1(1)")->palette().color(QPalette::Window), QColor(Qt::white));
    const auto items = [](QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
        return texts;
    };
    EXPECT_EQ(items(control<QComboBox>(dialog, "Combo1")), (QStringList{"Blue", "Default"}));
    EXPECT_EQ(items(control<QComboBox>(dialog, "Combo2")),
              (QStringList{"すべて表示", "ﾑｰﾋﾞｰのみ表示", "ｽｸﾘｰﾝにあわせて表示"}));
    EXPECT_EQ(items(control<QComboBox>(dialog, "Combo3")),
              (QStringList{"いつも", "ﾑｰﾋﾞｰが停止しているときのみ", "いつもしない"}));
    EXPECT_EQ(control<QComboBox>(dialog, "Combo1")->isEditable(), false);
    EXPECT_EQ(control<QListWidget>(dialog, "File1")->count(), 2);
    EXPECT_TRUE(control<MovieControl>(dialog, "swfColor")->movie().isEmpty());
}

TEST_F(OptionDialog, OpensWithTheSettingsSelected) {
    struct Case {
        const char* what;
        QString skin;
        int display, animation, level, skip;
        QString skinText, displayText, animationText;
        int barValue, swatch;
        bool checked;
    };
    const Case cases[] = {
        {"display 1, animation 1", "Blue", 1, 1, 51, 1, "Blue", "ﾑｰﾋﾞｰのみ表示", "ﾑｰﾋﾞｰが停止しているときのみ", 51, 255,
         true},
        {"display 7, animation 5", "Default", 7, 5, -1, 0, "Default", "", "いつもしない", -1, -5, false},
        {"unlisted skin", "Missing", 2, 0, 0, 1, "", "ｽｸﾘｰﾝにあわせて表示", "いつも", 0, 0, true},
    };
    for (const Case& c : cases) {
        m.Settings.SkinName = c.skin;
        m.Settings.DisplayMode = c.display;
        m.Settings.ButtonAnimation = c.animation;
        m.Settings.BackgroundLevel = c.level;
        m.Settings.SkipDuplicateNames = c.skip;
        const QPointer<frmOption> dialog = open();
        EXPECT_EQ(control<QComboBox>(dialog, "Combo1")->currentText(), c.skinText) << c.what;
        EXPECT_EQ(control<QComboBox>(dialog, "Combo2")->currentText(), c.displayText) << c.what;
        EXPECT_EQ(control<QComboBox>(dialog, "Combo3")->currentText(), c.animationText) << c.what;
        EXPECT_EQ(control<QScrollBar>(dialog, "scrColor")->value(), c.barValue) << c.what;
        EXPECT_EQ(control<MovieControl>(dialog, "swfColor")->backgroundColor(), c.swatch) << c.what;
        EXPECT_EQ(control<QCheckBox>(dialog, "Check1")->isChecked(), c.checked) << c.what;
        dialog->reject();
        deleteUnloaded();
    }
}

TEST_F(OptionDialog, EnterAppliesEverythingAtOnceAndPlaysAgain) {
    m.Settings.DisplayMode = 1;
    m.Settings.ButtonAnimation = 5;
    const QPointer<frmOption> dialog = open();
    control<QComboBox>(dialog, "Combo2")->setCurrentIndex(2);
    control<QScrollBar>(dialog, "scrColor")->triggerAction(QAbstractSlider::SliderToMaximum);
    control<QCheckBox>(dialog, "Check1")->setChecked(false);
    QTest::keyClick(dialog, Qt::Key_Return);

    EXPECT_EQ(m.Settings.DisplayMode, 2);
    EXPECT_EQ(m.Settings.ButtonAnimation, 2);
    EXPECT_EQ(m.Settings.BackgroundLevel, 51);
    EXPECT_EQ(m.Settings.SkipDuplicateNames, 0);
    EXPECT_EQ(window->Flash->scaleMode(), 2);
    EXPECT_EQ(window->Flash->backgroundColor(), 255);
    EXPECT_TRUE(window->Flash->isRunning());
    EXPECT_EQ(platform.hourglassChanges, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dialog->isVisible());
    deleteUnloaded();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(OptionDialog, OkWithoutChoosingKeepsAnOddDisplayModeAndLeavesAStoppedMovieStopped) {
    m.Settings.DisplayMode = 7;
    m.IsPlaying = false;
    const QPointer<frmOption> dialog = open();
    QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    EXPECT_EQ(m.Settings.DisplayMode, 7);
    EXPECT_EQ(window->Flash->scaleMode(), 7);
    EXPECT_FALSE(window->Flash->isRunning());
}

TEST_F(OptionDialog, EscapeAndTheCloseBoxApplyNothingAndLeaveTheMovieStopped) {
    const std::function<void(frmOption*)> cancels[] = {
        [](frmOption* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](frmOption* d) { d->close(); },
        [](frmOption* d) { QTest::mouseClick(d->findChild<QPushButton*>("Command2"), Qt::LeftButton); },
    };
    for (const auto& cancel : cancels) {
        const Settings before = m.Settings;
        const QPointer<frmOption> dialog = open();
        control<QComboBox>(dialog, "Combo1")->setCurrentIndex(0);
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(2);
        control<QScrollBar>(dialog, "scrColor")->setValue(30);
        control<QCheckBox>(dialog, "Check1")->setChecked(false);
        cancel(dialog);
        EXPECT_EQ(m.Settings, before);
        EXPECT_EQ(window->Flash->scaleMode(), 0);
        EXPECT_EQ(window->Flash->backgroundColor(), 0);
        EXPECT_FALSE(window->Flash->isRunning());
        EXPECT_TRUE(platform.hourglassChanges.empty());
        deleteUnloaded();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(OptionDialog, SwatchFollowsCommittedBarValuesOnly) {
    const QPointer<frmOption> dialog = open();
    auto* bar = control<QScrollBar>(dialog, "scrColor");
    auto* swatch = control<MovieControl>(dialog, "swfColor");
    bar->setSliderDown(true);
    bar->setSliderPosition(10);
    EXPECT_EQ(swatch->backgroundColor(), 0) << "while the thumb is dragged";
    bar->setSliderDown(false);
    EXPECT_EQ(swatch->backgroundColor(), 50);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(swatch->backgroundColor(), -5);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(swatch->backgroundColor(), 255);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(swatch->backgroundColor(), 250);
}

// While OK waits in a yield the dialog stays, whatever is pressed; a choice changed then counts.
TEST_F(OptionDialog, OkCannotBeInterruptedByItsOwnButtons) {
    const QPointer<frmOption> dialog = open();
    platform.atYield(1, [&] {
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "Command3"), Qt::LeftButton);
        deleteUnloaded();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        control<QComboBox>(dialog, "Combo2")->setCurrentIndex(1);
    });
    control<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(m.Settings.DisplayMode, 1);
    EXPECT_EQ(platform.hourglassChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(platform.messages.empty());
    deleteUnloaded();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(OptionDialog, OpeningAgainBringsTheOpenDialogForward) {
    const QPointer<frmOption> first = open();
    control<QComboBox>(first, "Combo2")->setCurrentIndex(2);
    EXPECT_EQ(open(), first);
    EXPECT_EQ(control<QComboBox>(first, "Combo2")->currentIndex(), 2);
    first->reject();
    const QPointer<frmOption> second = open();
    EXPECT_NE(second, first);
    EXPECT_EQ(control<QComboBox>(second, "Combo2")->currentIndex(), 0);
}

TEST_F(OptionDialog, RegisterButtonConfirmsAndKeepsTheDialogOpen) {
    platform.dataFolder = folder.path() + "data";
    platform.configFolder = folder.path() + "config";
    const Settings before = m.Settings;
    const QPointer<frmOption> dialog = open();
    QTest::mouseClick(control<QPushButton>(dialog, "Command3"), Qt::LeftButton);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(folder.exists("data/applications/reel-vortex.desktop"));
    EXPECT_TRUE(folder.exists("config/mimeapps.list"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m.Settings, before);
}

}  // namespace
