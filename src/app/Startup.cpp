#include "app/Startup.h"

namespace rv {

QString commandLineMovieFrom(const QString& commandLine) {
    return commandLine.right(3).toUpper() == QLatin1String("SWF") ? commandLine : QString();
}

QString appFolderFrom(const QString& programFolder) {
    return programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
}

std::optional<QString> folderOfPath(const QString& path) {
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (last < 0) return std::nullopt;
    return path.left(last + 1);
}

}  // namespace rv
