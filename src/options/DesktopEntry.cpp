#include "options/DesktopEntry.h"

#include "app/ProgramTitle.h"

namespace rv {

QString quotedExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

std::optional<QString> escapedStringValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
            case '\\': escaped += QStringLiteral("\\\\"); break;
            case '\n': escaped += QStringLiteral("\\n"); break;
            case '\t': escaped += QStringLiteral("\\t"); break;
            case '\r': escaped += QStringLiteral("\\r"); break;
            default:
                if (c.unicode() < 0x20 || c.unicode() == 0x7F) return std::nullopt;
                escaped += c;
        }
    }
    if (escaped.startsWith(QLatin1Char(' '))) escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

std::optional<QByteArray> desktopEntryText(const QString& appFolder) {
    return desktopEntryText(appFolder, appFolder + ProgramIconFileName);
}

std::optional<QByteArray> desktopEntryText(const QString& appFolder, const QString& icon) {
    // %f: the file manager hands over one local path, whole, as the program's only argument.
    QString command = quotedExecArgument(appFolder + ProgramFileName) + QStringLiteral(" %f");
    // Some launchers look the program up before they turn "%%" back into "%", find no such file
    // and drop the entry. The shell is found, and runs the program it is handed as its $0 without
    // reading anything in that name (`env` would take a name holding "=" for a variable).
    if (appFolder.contains(QLatin1Char('%')))
        command.prepend(ShellCommand + QLatin1Char(' ') + quotedExecArgument(RunArgumentsScript) + QLatin1Char(' '));
    const auto exec = escapedStringValue(command);
    const auto iconValue = escapedStringValue(icon);
    if (!exec || !iconValue) return std::nullopt;
    const QString text = QStringLiteral(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=%4\n"
                             "Comment=Shockwave Flash\n"
                             "Exec=%1\n"
                             "Icon=%2\n"
                             "Terminal=false\n"
                             "Categories=AudioVideo;Video;Player;\n"
                             "MimeType=%3;\n")
                             .arg(*exec, *iconValue, MovieMimeTypes.join(QLatin1Char(';')), ProgramTitle);
    return text.toUtf8();
}

}  // namespace rv
