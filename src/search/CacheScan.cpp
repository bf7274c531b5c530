#include "search/CacheScan.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "search/EntryText.h"

namespace rv {

namespace {

// "*.swf" in any letter case, on the raw bytes of a name.
bool isMovieName(std::string_view name) {
    constexpr std::string_view Suffix = ".swf";
    if (name.size() < Suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - Suffix.size());
    return std::equal(tail.begin(), tail.end(), Suffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool FileList::setPath(const QString& folder) {
    files_.clear();
    path_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folder.isEmpty()) return false;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir) return false;
    const int fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        // Hidden files start with a dot; only regular files (or links to them) are movies.
        if (name.starts_with('.') || !isMovieName(name)) continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) continue;
        struct stat info {};
        if (fstatat(fd, entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        files_.push_back({QFile::decodeName(entry->d_name), static_cast<std::int64_t>(info.st_size)});
    }
    std::sort(files_.begin(), files_.end(), [](const File& a, const File& b) { return textLess(a.name, b.name); });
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
