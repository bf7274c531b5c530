// The main window as the movie and bar commands see it (MainWindowView over frmMain).
#pragma once

#include <QPointer>

#include "playback/MainWindowView.h"
#include "playback/frmFull.h"

namespace rv {

class Platform;
class frmMain;
struct Module1;

class frmMainView final : public MainWindowView {
public:
    frmMainView(frmMain& window, Module1& m, Platform& platform);

    void setCaption(const QString& caption) override;
    void setBookmarkCaption(int slot, const QString& caption) override;
    void paintButtonNormal(int button) override;
    void popUpMiscMenu() override;
    void showSearchWindow() override;
    void showOptionsDialog() override;
    void showFullScreen() override;
    WindowSizes windowSizes() const override;
    QImage windowPicture() override;

    frmFull* fullScreenWindow() const { return full_; }

private:
    frmMain& window_;
    Module1& m_;
    Platform& platform_;
    QPointer<frmFull> full_;
};

}  // namespace rv
