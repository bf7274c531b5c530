#include "search/CacheFolders.h"

#include <QDir>
#include <QDirIterator>

#include "platform/Platform.h"

namespace rv {
namespace {

constexpr qsizetype CacheValueBufferBytes = 100;

}  // namespace

QString ReadCacheValue(const Platform& platform, const QString& key) {
    QString value = platform.readUserRegistryValue(key, QStringLiteral("Cache"));
    if (value.toLocal8Bit().size() + 1 > CacheValueBufferBytes) return {};
    // The value's text ends at its first NUL, as a registry string does.
    if (const qsizetype nul = value.indexOf(QChar(u'\0')); nul >= 0) value.truncate(nul);
    return value;
}

QString defaultCacheFolder() {
    return QDir::homePath() + QStringLiteral("/.wine/drive_c/windows/Temporary Internet Files/");
}

QString FindCacheContentFolder(const Platform& platform) {
    QString folder = ReadCacheValue(platform, ShellFoldersKey);
    if (folder.isEmpty()) folder = ReadCacheValue(platform, UserShellFoldersKey);
    if (folder.isEmpty()) folder = defaultCacheFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("Content.IE5");
}

QStringList ListCacheSubfolders(const QString& contentFolder) {
    QStringList found;
    if (contentFolder.isEmpty()) return found;  // an empty text would list the working folder
    QDirIterator it(contentFolder, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (found.size() < CacheSubfolderSlots && it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        found.append(name.startsWith(QLatin1Char('/')) ? contentFolder + name
                                                       : contentFolder + QLatin1Char('/') + name);
    }
    return found;
}

}  // namespace rv
