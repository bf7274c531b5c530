// The search window's variables. They come into being with the window's first creation and live
// until the program ends, so the host keeps them, not the window.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "search/CacheScan.h"

namespace rv {

struct SearchState {
    QStringList CacheSubfolders;  // full paths without a final "/", at most 301

    // Entry i is the file EntryFolders[i] + EntryNames[i]; an entry with an empty name was deleted.
    // A new scan rewrites the table from slot 0; slots past EntryCount keep older texts nothing reads.
    std::vector<QString> EntryNames = std::vector<QString>(ScanRowLimit + 1);
    std::vector<QString> EntryFolders = std::vector<QString>(ScanRowLimit + 1);
    std::int32_t EntryCount = 0;

    QString SelectedPath;  // the file that play loads, save copies and delete removes
    std::int32_t SelectedIndex = 0;
    QString LastPlayedText;          // row text of the last play
    std::int32_t NextSortOrder = 0;  // of the next column sort: 0 ascending, 1 descending

    QString entryPath(int i) const {
        return EntryFolders[static_cast<std::size_t>(i)] + EntryNames[static_cast<std::size_t>(i)];
    }
};

}  // namespace rv
