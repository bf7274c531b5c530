// The texts a cache entry shows in the result list, and the filter and lookup rules over them.
#pragma once

#include <QString>
#include <cstdint>

namespace rv {

// A cached file is named like movie[1].swf: its row shows the name less its last seven characters.
// Names shorter than seven characters are never listed.
inline constexpr int CacheNameSuffixLength = 7;

QString DisplayName(const QString& fileName);

// Thousands of bytes (not 1024), at least 1, digits grouped by ",", padded with blanks on the left
// to 15 characters so that comparing size texts as text orders them by size.
QString sizeTextOfLength(std::int64_t bytes);

// The size text of the file at `fullPath`, read from the disk now.
QString SizeText(const QString& fullPath);

// The status line for a list of `rows` rows; `emptyMeansNone` gives the "none found" text for 0.
QString foundCountText(std::int64_t rows, bool emptyMeansNone = true);

// Whether the file name, less its extension and upper-cased, contains the upper-cased filter text.
bool filterMatches(const QString& fileName, const QString& upperFilter);

// The order of names and row texts: letter case ignored first, then counted, so the order is total.
bool textLess(const QString& a, const QString& b);

}  // namespace rv
