// The pure rules of start-up: which command line names a movie, and the program folder.
#pragma once

#include <QString>

namespace rv {

// The whole command-line text when its last three characters, upper-cased, are "SWF"; else empty.
// The text is not trimmed, unquoted or split.
QString commandLineMovieFrom(const QString& commandLine);

// What a second start hands to the running instance: its command-line movie, a relative path
// made absolute from the folder it was started in; empty when the command line names no movie.
QString handOverText(const QString& commandLine, const QString& workingFolder);

// The program folder ending with the separator ("/" stays "/").
QString appFolderFrom(const QString& programFolder);

}  // namespace rv
