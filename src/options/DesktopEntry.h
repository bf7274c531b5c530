// The desktop entry that makes the program the opener of .swf files: its text and the escaping
// rules of the desktop entry format.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace rv {

inline const QString DesktopEntryId = QStringLiteral("reel-vortex.desktop");
inline const QString ProgramFileName = QStringLiteral("reel-vortex");
inline const QString ProgramIconFileName = QStringLiteral("RV36.png");
inline const QStringList MovieMimeTypes = {QStringLiteral("application/x-shockwave-flash"),
                                           QStringLiteral("application/vnd.adobe.flash.movie")};

// What an Exec line runs the program through when the program's path holds a "%": the shell,
// with a script that runs its $0 with the other arguments.
inline const QString ShellCommand = QStringLiteral("/bin/sh -c");
inline const QString RunArgumentsScript = QStringLiteral("exec \"$0\" \"$@\"");

// One argument of an Exec line, in double quotes with `"`, `` ` ``, `$` and `\` escaped and
// `%` doubled, so that no launcher reads anything in it as a field code or shell syntax.
QString quotedExecArgument(const QString& argument);

// A value of type string as the file holds it: backslash, line break, tab and carriage return
// escaped, a leading blank written as `\s`. Nothing when the text holds another control
// character, which the format cannot carry.
std::optional<QString> escapedStringValue(const QString& value);

// The whole entry for the program in `appFolder` (ending with the separator): the program
// itself with the movie's path as its one argument, its icon (a file's path, or a name of the
// icon theme), and the movie types. Nothing when a name cannot be written into an entry.
std::optional<QByteArray> desktopEntryText(const QString& appFolder, const QString& icon);
// The same with the icon file in the program folder, for a program that is not installed.
std::optional<QByteArray> desktopEntryText(const QString& appFolder);

}  // namespace rv
