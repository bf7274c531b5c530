#include "app/Main.h"

#include <QApplication>
#include <QDebug>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslations.h"
#include "skin/SkinDefinition.h"

namespace rv {

void LoadStartupSkin(Module1& m) {
    if (LoadSkinFile(m)) return;
    if (m.Settings.SkinName != DefaultSkinName) {
        // Without a skin every bar button is nothing wide and the options dialog cannot be reached.
        qWarning().noquote()
            << QStringLiteral("skin \"%1\" could not be read; using \"%2\"").arg(m.Settings.SkinName, DefaultSkinName);
        m.Settings.SkinName = DefaultSkinName;
        if (LoadSkinFile(m)) return;
    }
    qWarning().noquote() << QStringLiteral("no skin could be read from %1").arg(SkinsFolder(m));
}

bool Main(Module1& m, Platform& platform) {
    // The running instance plays the movie, or only comes to the front; this one ends, silently.
    if (platform.anotherInstanceRunning()) {
        platform.passToRunningInstance(handOverText(platform.commandLine(), platform.workingFolder()));
        return false;
    }
    m.CommandLineMovie = commandLineMovieFrom(platform.commandLine());
    m.AppFolder = appFolderFrom(platform.programFolder());
    m.SettingsFolder = settingsFolderFor(platform.folderWritable(m.AppFolder), platform.userConfigFolder());
    LoadSettings(m);
    LoadStartupSkin(m);
    return true;
}

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reel-vortex"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setQuitOnLastWindowClosed(false);  // only the main window's closing step ends the run
    const auto qtTexts = installQtJapanese();

    QtPlatform platform;
    Module1 m;
    if (!Main(m, platform)) return 0;

    frmMain window(m, platform);
    window.load();
    window.show();
    return QApplication::exec();
}

}  // namespace rv
