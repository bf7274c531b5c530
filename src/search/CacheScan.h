// The walk through the cache's subfolders that collects the movie files for the result list.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace rv {

inline constexpr int ScanRowLimit = 5000;
inline constexpr int RecentNameSlots = 31;

// The hidden file list of the search window: the "*.swf" files of one folder in any letter case,
// hidden and special files left out, in ascending order of name. One read of the folder gives
// the names and sizes together.
class FileList {
public:
    static inline const QString Pattern = QStringLiteral("*.swf");

    // False when the folder cannot be listed; the list is then empty.
    bool setPath(const QString& folder);
    QString Path() const { return path_; }  // ends with "/"
    int ListCount() const { return static_cast<int>(files_.size()); }
    QString List(int index) const { return files_[index].name; }
    // The file's length in bytes (of what a link points to), as it was when the folder was read.
    std::int64_t length(int index) const { return files_[index].bytes; }

private:
    struct File {
        QString name;
        std::int64_t bytes = 0;
    };
    QString path_;
    std::vector<File> files_;
};

struct ScannedEntry {
    QString name;    // file name without folder
    QString folder;  // ending with "/"
    std::int64_t bytes = 0;
};

// The files to list, in scan order: subfolders in the order given, files in name order, at most
// 5000, names shorter than seven characters left out. With `skipDuplicateNames` a file whose
// display name equals one of the last 31 added is left out too.
// `File1` is the file list that lists each subfolder in turn; it ends listing the last one.
std::vector<ScannedEntry> scanCacheFolders(const QStringList& subfolders, bool skipDuplicateNames, FileList& File1);
std::vector<ScannedEntry> scanCacheFolders(const QStringList& subfolders, bool skipDuplicateNames);

}  // namespace rv
