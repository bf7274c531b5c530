#include "skin/MiscMenuCommands.h"

#include "app/Module1.h"
#include "platform/Platform.h"
#include "playback/MainWindowView.h"
#include "playback/MovieOps.h"

namespace rv {

void FullScreenCommand(const Module1& m, Platform& platform, MainWindowView& view) {
    if (m.CurrentMovie.isEmpty()) {
        platform.beep();
        return;
    }
    view.showFullScreen();
}

void OptionsCommand(Platform& platform, MovieOps& flash, MainWindowView& view) {
    flash.setFrameNum(-1);
    flash.stop();
    platform.yield();
    view.showOptionsDialog();
}

void VersionCommand(Platform& platform) {
    platform.messageBox(VersionText, VersionTitle, MessageButtons::Ok, MessageIcon::None);
}

}  // namespace rv
