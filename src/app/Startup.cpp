#include "app/Startup.h"

namespace rv {

QString commandLineMovieFrom(const QString& commandLine) {
    return commandLine.right(3).toUpper() == QLatin1String("SWF") ? commandLine : QString();
}

QString appFolderFrom(const QString& programFolder) {
    return programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
}

}  // namespace rv
