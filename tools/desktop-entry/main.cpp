// reel-vortex-desktop-entry PROGRAM_FOLDER: prints the desktop entry of the player installed in
// PROGRAM_FOLDER, with the icon of the icon theme. The install step writes it; the same entry
// text serves the options dialog's registration of a player that is not installed.
#include <QCoreApplication>
#include <cstdio>

#include "options/DesktopEntry.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: reel-vortex-desktop-entry PROGRAM_FOLDER\n");
        return 2;
    }
    QString folder = args[1];
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const auto entry = rv::desktopEntryText(folder, rv::ProgramFileName);
    if (!entry) {
        std::fprintf(stderr, "reel-vortex-desktop-entry: the folder's name cannot be written into an entry\n");
        return 1;
    }
    std::fwrite(entry->constData(), 1, static_cast<std::size_t>(entry->size()), stdout);
    return 0;
}
