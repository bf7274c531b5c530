#include "app/frmMainView.h"

#include <QCursor>

#include "app/OptionDialogCommand.h"
#include "app/frmMain.h"
#include "platform/Platform.h"
#include "playback/Capture.h"
#include "playback/MovieControl.h"
#include "playback/frmFull.h"
#include "skin/MiscMenu.h"

namespace rv {

frmMainView::frmMainView(frmMain& window, Module1& m, Platform& platform)
    : window_(window), m_(m), platform_(platform) {}

void frmMainView::setCaption(const QString& caption) { window_.setWindowTitle(caption); }

void frmMainView::setBookmarkCaption(int slot, const QString& caption) {
    if (slot < 0 || slot >= BookmarkCount) return;
    window_.mnuMisc->mnuPCount[slot]->setText(caption);
    window_.mnuMisc->mnuRCount[slot]->setText(caption);
}

void frmMainView::paintButtonNormal(int button) { window_.PaintButton(button, ButtonLook::Normal); }

void frmMainView::popUpMiscMenu() { window_.mnuMisc->exec(QCursor::pos()); }

void frmMainView::showSearchWindow() { window_.showSearchWindow(); }

void frmMainView::showOptionsDialog() { showOptionDialog(m_, platform_, window_); }

// One full-screen window at a time: while it is open the main window holds no movie to hand over.
void frmMainView::showFullScreen() {
    if (full_) {
        full_->raise();
        full_->activateWindow();
        return;
    }
    full_ = new frmFull(m_, platform_, *window_.Flash, &window_);
    full_->load();
}

WindowSizes frmMainView::windowSizes() const {
    const int tpp = platform_.twipsPerPixel();
    return {window_.frameGeometry().size() * tpp, window_.size() * tpp, window_.Flash->size() * tpp};
}

QImage frmMainView::windowPicture() {
    // At the screen's own scale: one pixel of the picture for one pixel of the window's geometry.
    QImage client = window_.grab().toImage();
    if (client.size() != window_.size()) client = client.scaled(window_.size());
    client.setDevicePixelRatio(1.0);
    const QPoint clientOffset = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
    return composeWindowPicture(client, clientOffset, window_.frameGeometry().size());
}

}  // namespace rv
