#include "platform/RegistryStore.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringView>

namespace rv {
namespace {

// A store is a few lines; a larger file is not one, and is not read into memory whole.
constexpr qint64 MaxStoreBytes = 1 << 20;

const QString HiveName = QStringLiteral("HKEY_CURRENT_USER\\");

// A quoted text is taken as a .reg file writes it: \\ is one backslash and \" a quote.
QString unquoted(QStringView text) {
    text = text.trimmed();
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"')) return text.toString();
    text = text.mid(1, text.size() - 2);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'\\' || text[i + 1] == u'"')) ++i;
        plain.append(text[i]);
    }
    return plain;
}

// Sections may name the hive too, as exported .reg files do.
QStringView keyOfSection(QStringView section) {
    section = section.trimmed();
    if (section.startsWith(HiveName, Qt::CaseInsensitive)) section = section.mid(HiveName.size());
    return section;
}

}  // namespace

QString RegistryStore::userStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/reel-vortex/HKEY_CURRENT_USER.ini");
}

QString RegistryStore::value(const QString& key, const QString& name) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxStoreBytes) return {};
    return valueIn(QString::fromLocal8Bit(file.read(MaxStoreBytes)), key, name);
}

QString RegistryStore::valueIn(const QString& text, const QString& key, const QString& name) {
    bool inKey = false;
    QStringView rest(text);
    if (rest.startsWith(u'\uFEFF')) rest = rest.mid(1);  // byte-order mark of a file saved as UTF-8
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != u'\n' && rest[end] != u'\r') ++end;
        const QStringView line = rest.left(end).trimmed();
        rest = rest.mid(end < rest.size() ? end + 1 : end);

        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inKey = keyOfSection(line.mid(1, line.size() - 2)).compare(key, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inKey) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (unquoted(line.left(eq)).compare(name, Qt::CaseInsensitive) == 0) return unquoted(line.mid(eq + 1));
    }
    return {};
}

}  // namespace rv
