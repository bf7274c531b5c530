#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rv::test {

void TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString full = path() + name;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray TempFolder::read(const QString& name) const {
    QFile file(path() + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempFolder::exists(const QString& name) const { return QFileInfo::exists(path() + name); }

}  // namespace rv::test
