// The message boxes and dialogs of the running program: a title shown whole, and Qt's own
// button texts in Japanese like the rest of the program.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "platform/MessageBox.h"
#include "platform/QtTranslations.h"
#include "skin/MiscMenuCommands.h"

using namespace rv;

namespace {

int boldWidth(const QString& text, QFont font) {
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(text);
}

// A box is as wide as its text and buttons need; its title needs more room in a title bar, with
// the window's icon and buttons beside it.
TEST(MessageBox, IsWideEnoughForItsWholeTitle) {
    const std::pair<QString, QString> boxes[] = {
        {VersionText, VersionTitle},
        {"x", "とても長い題名のメッセージボックス、題名がすべて見えること"},
    };
    for (const auto& [text, title] : boxes) {
        SCOPED_TRACE(title.toStdString());
        const auto box = makeMessageBox(text, title, MessageButtons::Ok, MessageIcon::None);
        box->show();
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_GE(box->width(), boldWidth(title, box->font()) + TitleBarExtraPixels);
        box->hide();
    }
}

TEST(MessageBox, CarriesTextButtonsAndIcon) {
    const auto box = makeMessageBox("one\r\ntwo", "t", MessageButtons::YesNo, MessageIcon::Question);
    EXPECT_EQ(box->text(), "one\ntwo");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
}

TEST(QtTranslations, ButtonsAndFileDialogsSpeakJapanese) {
    const auto english = makeMessageBox("t", "t", MessageButtons::YesNo, MessageIcon::None);
    const QString englishYes = english->button(QMessageBox::Yes)->text();
    {
        const auto translations = installQtJapanese();
        ASSERT_TRUE(translations) << "Qt's Japanese translations are not installed";
        const auto box = makeMessageBox("t", "t", MessageButtons::YesNo, MessageIcon::None);
        EXPECT_TRUE(box->button(QMessageBox::Yes)->text().contains("はい"))
            << box->button(QMessageBox::Yes)->text().toStdString();
        EXPECT_TRUE(box->button(QMessageBox::No)->text().contains("いいえ"));

        QFileDialog dialog(nullptr, "t");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
        const bool japaneseLabel = std::any_of(texts.begin(), texts.end(), [](const QString& text) {
            return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        });
        EXPECT_TRUE(japaneseLabel) << texts.join(" | ").toStdString();
    }
    // Once the translations are gone, Qt's own texts come back.
    const auto after = makeMessageBox("t", "t", MessageButtons::YesNo, MessageIcon::None);
    EXPECT_EQ(after->button(QMessageBox::Yes)->text(), englishYes);
}

}  // namespace
