#include "options/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "app/Module1.h"
#include "app/ProgramTitle.h"
#include "options/DesktopEntry.h"
#include "options/MimeAppsList.h"
#include "platform/Platform.h"

namespace rv {
namespace {

// Replaces the file at once, so a reader never sees half of it; a link is followed, not replaced.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    QDir().mkpath(QFileInfo(target).path());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// The file's bytes, empty when it does not exist; nothing when it exists but cannot be read.
std::optional<QByteArray> readIfPresent(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool makeDefaultOpener(const QString& mimeAppsPath) {
    // Rewriting a list we could not read would lose the user's other entries.
    const auto current = readIfPresent(mimeAppsPath);
    if (!current) return false;
    const QByteArray updated = withDefaultApplication(*current, DesktopEntryId, MovieMimeTypes);
    return updated == *current || writeWhole(mimeAppsPath, updated);
}

// Does the work; what could not be done, as the user is told it, or nothing when all was done.
// The default opener is changed only once the entry it names has been written.
std::optional<QString> registerFor(const Module1& m, Platform& platform) {
    const QString dataFolder = platform.userDataFolder();
    const QString configFolder = platform.userConfigFolder();
    if (dataFolder.isEmpty() || configFolder.isEmpty())
        return QStringLiteral("ユーザーのデータフォルダが分かりません。");
    const auto entry = desktopEntryText(m.AppFolder);
    if (!entry) return QStringLiteral("このフォルダの名前はデスクトップエントリに書けません:\n") + m.AppFolder;
    const QString applicationsFolder = dataFolder + QStringLiteral("/applications");
    const QString entryPath = applicationsFolder + QLatin1Char('/') + DesktopEntryId;
    if (!writeWhole(entryPath, *entry)) return entryPath + QStringLiteral(" を書き込めませんでした。");
    const QString mimeAppsPath = configFolder + QStringLiteral("/mimeapps.list");
    if (!makeDefaultOpener(mimeAppsPath)) return mimeAppsPath + QStringLiteral(" を書き換えられませんでした。");
    platform.runTool(QStringLiteral("update-desktop-database"), {QStringLiteral("-q"), applicationsFolder});
    return std::nullopt;
}

}  // namespace

void RegisterFileAssociation(const Module1& m, Platform& platform) {
    platform.setHourglass(true);
    platform.yield();
    if (const auto failure = registerFor(m, platform))
        platform.messageBox(NotRegisteredMessage + *failure, ProgramTitle, MessageButtons::Ok, MessageIcon::Warning);
    else
        platform.messageBox(RegisteredMessage, ProgramTitle, MessageButtons::Ok, MessageIcon::Information);
    platform.setHourglass(false);
}

}  // namespace rv
