#include "platform/RegistryStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QRegularExpression>

namespace rv {
namespace {

QString unquoted(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

}  // namespace

QString RegistryStore::userStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/reel-vortex/HKEY_CURRENT_USER.ini");
}

QString RegistryStore::value(const QString& key, const QString& name) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return valueIn(QString::fromLocal8Bit(file.readAll()), key, name);
}

QString RegistryStore::valueIn(const QString& text, const QString& key, const QString& name) {
    bool inKey = false;
    const auto lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inKey = line.mid(1, line.size() - 2).trimmed().compare(key, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inKey) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        if (unquoted(line.left(eq)).compare(name, Qt::CaseInsensitive) == 0) return unquoted(line.mid(eq + 1));
    }
    return {};
}

}  // namespace rv
