// Builds a browser cache in a temporary folder: a Content.IE5 folder with subfolders of files.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>

#include "TempFolder.h"

namespace rv::test {

class CacheTree {
public:
    // The cache folder as the registry would name it (without a final "/").
    QString cacheFolder() const { return root_.path() + QStringLiteral("cache"); }
    QString contentFolder() const { return cacheFolder() + QStringLiteral("/Content.IE5"); }
    QString subfolder(const QString& name) const { return contentFolder() + QLatin1Char('/') + name; }

    void addFolder(const QString& name) const { QDir().mkpath(subfolder(name)); }

    // A file of `bytes` bytes (sparse, so large files cost nothing); returns its full path.
    QString addFile(const QString& folder, const QString& name, std::int64_t bytes = 100) const {
        addFolder(folder);
        const QString path = subfolder(folder) + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.resize(bytes);
        return path;
    }

private:
    TempFolder root_;
};

}  // namespace rv::test
