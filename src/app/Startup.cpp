#include "app/Startup.h"

#include <QDir>

namespace rv {

QString commandLineMovieFrom(const QString& commandLine) {
    return commandLine.right(3).toUpper() == QLatin1String("SWF") ? commandLine : QString();
}

QString handOverText(const QString& commandLine, const QString& workingFolder) {
    const QString movie = commandLineMovieFrom(commandLine);
    if (movie.isEmpty()) return QString();
    return QDir::isAbsolutePath(movie) ? movie : QDir(workingFolder).filePath(movie);
}

QString appFolderFrom(const QString& programFolder) {
    return programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
}

}  // namespace rv
