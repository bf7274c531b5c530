// The pure rules of start-up: which command line names a movie, the program folder, the folder of a path.
#pragma once

#include <QString>
#include <optional>

namespace rv {

// The whole command-line text when its last three characters, upper-cased, are "SWF"; else empty.
// The text is not trimmed, unquoted or split.
QString commandLineMovieFrom(const QString& commandLine);

// The program folder ending with the separator ("/" stays "/").
QString appFolderFrom(const QString& programFolder);

// The path up to and including its last separator; nothing when it has none.
std::optional<QString> folderOfPath(const QString& path);

}  // namespace rv
