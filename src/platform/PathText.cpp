#include "platform/PathText.h"

namespace rv {

std::optional<QString> folderOfPath(const QString& path) {
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (last < 0) return std::nullopt;
    return path.left(last + 1);
}

}  // namespace rv
