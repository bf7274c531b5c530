#include "options/SkinList.h"

#include <QDir>

namespace rv {

QStringList listSkinDefinitions(const QString& folder) {
    if (folder.isEmpty()) return {};  // an empty path would mean the working folder
    QStringList names;
    // Files only: hidden ones, folders and broken links are left out; pictures have an extension.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : files)
        if (!name.contains(QLatin1Char('.'))) names.append(name);
    return names;
}

}  // namespace rv
