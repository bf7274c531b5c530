#include "search/CacheScan.h"

#include <QDir>
#include <algorithm>
#include <array>

#include "search/EntryText.h"

namespace rv {

bool FileList::setPath(const QString& folder) {
    files_.clear();
    path_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QDir dir(folder, Pattern, QDir::Unsorted, QDir::Files);
    if (folder.isEmpty() || !dir.exists()) return false;
    files_ = dir.entryInfoList();
    std::sort(files_.begin(), files_.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return textLess(a.fileName(), b.fileName()); });
    return true;
}

namespace {

// The display names of the files added last, newest first; starts as empty texts, so that a
// seven-character name (empty display name) counts as a repeat until 31 files were added.
class RecentNames {
public:
    bool contains(const QString& name) const { return std::find(slots_.begin(), slots_.end(), name) != slots_.end(); }
    void push(const QString& name) {
        std::move_backward(slots_.begin(), slots_.end() - 1, slots_.end());
        slots_.front() = name;
    }

private:
    std::array<QString, RecentNameSlots> slots_;
};

}  // namespace

std::vector<ScannedEntry> scanCacheFolders(const QStringList& subfolders, bool skipDuplicateNames, FileList& File1) {
    std::vector<ScannedEntry> entries;
    RecentNames recent;
    for (const QString& subfolder : subfolders) {
        if (!File1.setPath(subfolder)) continue;  // an unreadable subfolder adds nothing
        for (int i = 0; i < File1.ListCount(); ++i) {
            if (entries.size() >= ScanRowLimit) return entries;
            const QString name = File1.List(i);
            if (name.size() < CacheNameSuffixLength) continue;
            const QString shown = DisplayName(name);
            if (skipDuplicateNames && recent.contains(shown)) continue;
            entries.push_back({name, File1.Path(), File1.length(i)});
            if (skipDuplicateNames) recent.push(shown);
        }
    }
    return entries;
}

std::vector<ScannedEntry> scanCacheFolders(const QStringList& subfolders, bool skipDuplicateNames) {
    FileList File1;
    return scanCacheFolders(subfolders, skipDuplicateNames, File1);
}

}  // namespace rv
