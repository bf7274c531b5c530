// The movie control types into a movie's input field: characters, editing keys, the system
// clipboard for copy and paste, and the input method's composition and commit.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include "MovieFixtures.h"
#include "TempFolder.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

class MovieTypingTest : public ::testing::Test {
protected:
    MovieTypingTest() {
        folder.write(QStringLiteral("field.swf"), test::inputFieldMovie(QStringLiteral("Hi日本語")));
        control.resize(100, 100);
        control.setMovie(folder.path() + QStringLiteral("field.swf"));
    }
    void compose(const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(&control, &event);
    }
    // What the input method asks the widget (public on QWidget).
    QVariant query(Qt::InputMethodQuery what) const { return static_cast<const QWidget&>(control).inputMethodQuery(what); }
    QImage shown() { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::TempFolder folder;
    MovieControl control;
};

TEST_F(MovieTypingTest, KeysClipboardAndInputMethodEditTheFocusedField) {
    EXPECT_FALSE(query(Qt::ImEnabled).toBool()) << "no field has the focus yet";
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(query(Qt::ImEnabled).toBool());
    EXPECT_FALSE(query(Qt::ImCursorRectangle).toRect().isNull());

    QTest::keyClicks(&control, QStringLiteral("Hix"));
    QTest::keyClick(&control, Qt::Key_Backspace);
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hi"));

    QTest::keyClick(&control, Qt::Key_End);
    QApplication::clipboard()->setText(QStringLiteral("日本"));
    QTest::keyClick(&control, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(control.frameNum(), 0) << "the text is not yet the goal";

    // The composition shows over the field without being typed; the commit types it.
    const QImage before = shown();
    compose(QStringLiteral("ご"));
    EXPECT_NE(shown(), before);
    EXPECT_EQ(control.frameNum(), 0);
    compose(QString(), QStringLiteral("語"));
    EXPECT_EQ(control.frameNum(), 1) << "the field's text became the goal";
}

TEST_F(MovieTypingTest, ShortcutsAndKeysWithoutAFieldTypeNothing) {
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClicks(&control, QStringLiteral("Hi"));
    QTest::keyClick(&control, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::keyClick(&control, Qt::Key_H, Qt::ControlModifier);  // a shortcut, not an "h"
    QTest::keyClicks(&control, QStringLiteral("Hi"));
    // A keyboard layout that types Japanese sends characters with no key code of their own.
    QKeyEvent japanese(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("日本語"));
    QApplication::sendEvent(&control, &japanese);
    EXPECT_EQ(control.frameNum(), 1);
}

}  // namespace
