// A main window for command tests: records captions, repaints and the windows it was asked to show.
#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "playback/MainWindowView.h"

namespace rv::test {

class FakeMainWindowView : public MainWindowView {
public:
    void setCaption(const QString& c) override { caption = c; }
    void setBookmarkCaption(int slot, const QString& c) override { bookmarkCaptions.at(slot) = c; }
    void paintButtonNormal(int button) override { paintedNormal.push_back(button); }
    void popUpMiscMenu() override {
        ++menuPopUps;
        if (onMenu) onMenu();
    }
    void showSearchWindow() override { ++searchShows; }
    void showOptionsDialog() override { ++optionShows; }
    void showFullScreen() override { ++fullScreenShows; }
    WindowSizes windowSizes() const override { return sizes; }
    QImage windowPicture() override {
        ++pictures;
        return picture;
    }

    QString caption = QStringLiteral("REEL VORTEX");
    std::array<QString, 5> bookmarkCaptions{"&1 :", "&2 :", "&3 :", "&4 :", "&5 :"};
    std::vector<int> paintedNormal;
    std::function<void()> onMenu;  // runs while the menu is up
    int menuPopUps = 0;
    int searchShows = 0;
    int optionShows = 0;
    int fullScreenShows = 0;
    int pictures = 0;
    WindowSizes sizes;
    QImage picture;
};

}  // namespace rv::test
