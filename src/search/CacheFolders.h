// Where the browser's disk cache lies: the "Content.IE5" folder named by the user's registry
// store (or its fallbacks) and the subfolders in which the cached files lie.
#pragma once

#include <QString>
#include <QStringList>

namespace rv {

class Platform;

inline constexpr int CacheSubfolderSlots = 301;

inline const QString ShellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
inline const QString UserShellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");

// The value "Cache" of `key` in the user's store, or empty text when it is missing or does not
// fit the 100-byte buffer the value was always read into (with its terminating NUL).
QString ReadCacheValue(const Platform& platform, const QString& key);

// The last fallback: the cache folder inside the default Wine prefix's drive C.
QString defaultCacheFolder();

// The content folder, never ending with "/". Values are used as read: nothing is expanded or checked.
QString FindCacheContentFolder(const Platform& platform);

// Full paths of the first 301 subfolders of `contentFolder`, in the order the file system gives
// them; none when the folder is missing or unreadable.
QStringList ListCacheSubfolders(const QString& contentFolder);

}  // namespace rv
