// The save dialog of the running program, driven as a user would: choosing a file that exists.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/QtPlatform.h"

using namespace rv;

namespace {

struct Choice {
    QString result;
    int questions = 0;  // how often the dialog asked before replacing a file
};

// Types `typed` into the dialog's name box and accepts it, answering `answer` to every question.
Choice chooseInSaveDialog(const FileDialogRequest& request, const QString& typed, QMessageBox::StandardButton answer) {
    Choice choice;
    bool chosen = false;
    int waits = 0;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++choice.questions;
            if (QAbstractButton* button = box->button(answer))
                button->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (choice.questions > 0) {
                dialog->reject();  // still open after "No": give up
            } else if (chosen) {
                if (++waits > 300) dialog->reject();  // no question within 3 s: give up
            } else {
                chosen = true;
                // Typed into the name box, as a user does; choosing in the list waits for the folder to load.
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(typed);
                else
                    dialog->selectFile(typed);
                // Queued: the question it asks runs its own loop, in which this timer must fire again.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    });
    user.start();
    QtPlatform platform;
    choice.result = platform.saveFileName(request);
    user.stop();
    return choice;
}

// Choosing a file that is already there asks before it is replaced; "No" leaves the dialog open
// with nothing chosen, and only "Yes" gives the path back. With a default suffix, a name typed
// without an extension is asked about, and given back, with the suffix.
TEST(SaveDialog, AsksBeforeReplacingAFile) {
    QTemporaryDir folder;
    const QString taken = folder.filePath("taken.bmp");
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const QString& suffix : {QString(), QString("bmp")}) {
        const QString typed = suffix.isEmpty() ? taken : folder.filePath("taken");
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE((answer == QMessageBox::Yes ? "yes, typed " : "no, typed ") + typed.toStdString());
            const Choice choice =
                chooseInSaveDialog({"title", folder.path() + "/", "Bitmap (*.bmp)", suffix}, typed, answer);
            EXPECT_EQ(choice.questions, 1);
            EXPECT_EQ(choice.result, answer == QMessageBox::Yes ? taken : QString());
        }
    }
}

}  // namespace
