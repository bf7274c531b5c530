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

// Choosing a file that is already there asks before it is replaced; "No" leaves the dialog open
// with nothing chosen, and only "Yes" gives the path back.
TEST(SaveDialog, AsksBeforeReplacingAFile) {
    QTemporaryDir folder;
    const QString taken = folder.filePath("taken.bmp");
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        int questions = 0;
        bool chosen = false;
        int waits = 0;
        QTimer user;
        user.setInterval(10);
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++questions;
                if (QAbstractButton* button = box->button(answer))
                    button->click();
                else
                    box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (questions > 0) {
                    dialog->reject();  // still open after "No": give up
                } else if (chosen) {
                    if (++waits > 300) dialog->reject();  // no question within 3 s: give up
                } else {
                    chosen = true;
                    // Typed into the name box, as a user does; choosing in the list waits for the folder to load.
                    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                        name->setText(taken);
                    else
                        dialog->selectFile(taken);
                    // Queued: the question it asks runs its own loop, in which this timer must fire again.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                }
            }
        });
        user.start();
        QtPlatform platform;
        const QString result = platform.saveFileName({"title", folder.path() + "/", "Bitmap (*.bmp)"});
        user.stop();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(result, answer == QMessageBox::Yes ? taken : QString());
    }
}

}  // namespace
