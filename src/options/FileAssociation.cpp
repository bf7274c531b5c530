#include "options/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "app/Module1.h"
#include "options/DesktopEntry.h"
#include "options/MimeAppsList.h"
#include "platform/Platform.h"

namespace rv {
namespace {

const QString ProgramTitle = QStringLiteral("REEL VORTEX");

// Replaces the file at once, so a reader never sees half of it; a link is followed, not replaced.
void writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    QDir().mkpath(QFileInfo(target).path());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(bytes);
    file.commit();
}

// The file's bytes, empty when it does not exist; nothing when it exists but cannot be read.
std::optional<QByteArray> readIfPresent(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void writeDesktopEntry(const QString& applicationsFolder, const QByteArray& entry) {
    writeWhole(applicationsFolder + QLatin1Char('/') + DesktopEntryId, entry);
}

void makeDefaultOpener(const QString& configFolder) {
    const QString path = configFolder + QStringLiteral("/mimeapps.list");
    // Rewriting a list we could not read would lose the user's other entries.
    const auto current = readIfPresent(path);
    if (!current) return;
    const QByteArray updated = withDefaultApplication(*current, DesktopEntryId, MovieMimeTypes);
    if (updated != *current) writeWhole(path, updated);
}

}  // namespace

void RegisterFileAssociation(const Module1& m, Platform& platform) {
    platform.setHourglass(true);
    platform.yield();

    const QString dataFolder = platform.userDataFolder();
    const QString configFolder = platform.userConfigFolder();
    // An entry that cannot name the program's folder is not written, nor made the default.
    const auto entry = desktopEntryText(m.AppFolder);
    if (entry && !dataFolder.isEmpty() && !configFolder.isEmpty()) {
        const QString applicationsFolder = dataFolder + QStringLiteral("/applications");
        writeDesktopEntry(applicationsFolder, *entry);
        makeDefaultOpener(configFolder);
        platform.runTool(QStringLiteral("update-desktop-database"), {QStringLiteral("-q"), applicationsFolder});
    }

    platform.messageBox(RegisteredMessage, ProgramTitle, MessageButtons::Ok, MessageIcon::Information);
    platform.setHourglass(false);
}

}  // namespace rv
