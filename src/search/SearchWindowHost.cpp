#include "search/SearchWindowHost.h"

#include "search/frmSearch.h"

namespace rv {

SearchWindowHost::SearchWindowHost(Module1& m, Platform& platform, MainWindowLink mainWindow, QWidget* owner)
    : m_(m), platform_(platform), mainWindow_(std::move(mainWindow)), owner_(owner) {}

SearchWindowHost::~SearchWindowHost() { delete window_.data(); }

void SearchWindowHost::show() {
    if (window_) {
        if (loading_) return;  // the scan shows it when it is done
        window_->show();
        window_->raise();
        window_->activateWindow();
        return;
    }
    // Known before the scan yields, so that a second press during the scan only raises it.
    window_ = new frmSearch(m_, platform_, state_, mainWindow_, owner_);
    loading_ = true;
    window_->load();
    loading_ = false;
    if (window_) window_->show();
}

}  // namespace rv
