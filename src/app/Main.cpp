#include "app/Main.h"

#include <QApplication>
#include <QDebug>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "platform/QtPlatform.h"
#include "skin/SkinDefinition.h"

namespace rv {

void LoadStartupSkin(Module1& m) {
    if (LoadSkinFile(m) || m.Settings.SkinName == DefaultSkinName) return;
    // Without a skin every bar button is nothing wide and the options dialog cannot be reached.
    qWarning().noquote()
        << QStringLiteral("skin \"%1\" could not be read; using \"%2\"").arg(m.Settings.SkinName, DefaultSkinName);
    m.Settings.SkinName = DefaultSkinName;
    LoadSkinFile(m);
}

bool Main(Module1& m, Platform& platform) {
    if (platform.anotherInstanceRunning()) return false;  // silently, passing nothing on
    m.CommandLineMovie = commandLineMovieFrom(platform.commandLine());
    m.AppFolder = appFolderFrom(platform.programFolder());
    LoadSettings(m);
    LoadStartupSkin(m);
    return true;
}

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reel-vortex"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);  // only the main window's closing step ends the run

    QtPlatform platform;
    Module1 m;
    if (!Main(m, platform)) return 0;

    frmMain window(m, platform);
    window.load();
    window.show();
    return QApplication::exec();
}

}  // namespace rv
