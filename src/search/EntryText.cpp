#include "search/EntryText.h"

#include <QFileInfo>

namespace rv {

QString DisplayName(const QString& fileName) {
    return fileName.size() >= CacheNameSuffixLength ? fileName.chopped(CacheNameSuffixLength) : QString();
}

QString sizeTextOfLength(std::int64_t bytes) {
    std::int64_t thousands = bytes / 1000;
    if (thousands <= 0) thousands = 1;  // an empty or tiny file still shows as 1
    QString digits = QString::number(thousands);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits.rightJustified(15, QLatin1Char(' '));
}

QString SizeText(const QString& fullPath) {
    // A file that vanished since it was listed reads as 0 bytes and shows as 1.
    return sizeTextOfLength(QFileInfo(fullPath).size());
}

QString foundCountText(std::int64_t rows, bool emptyMeansNone) {
    if (rows == 0 && emptyMeansNone) return QStringLiteral("ファイルが見つかりませんでした。");
    return QString::number(rows) + QStringLiteral(" 個のファイルが検索されました。");
}

bool filterMatches(const QString& fileName, const QString& upperFilter) {
    const QString stem = fileName.chopped(std::min<qsizetype>(4, fileName.size()));
    return stem.toUpper().contains(upperFilter);
}

bool textLess(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

}  // namespace rv
