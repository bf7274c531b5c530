#include "options/MimeAppsList.h"

#include <QByteArrayList>
#include <optional>

namespace rv {
namespace {

const QByteArray DefaultGroup = QByteArrayLiteral("Default Applications");
const QByteArray AddedGroup = QByteArrayLiteral("Added Associations");
const QByteArray RemovedGroup = QByteArrayLiteral("Removed Associations");

// The lines of a key file, edited in place by group and key.
class KeyFileLines {
public:
    explicit KeyFileLines(const QByteArray& text) {
        if (text.isEmpty()) return;
        lines_ = text.split('\n');
        if (text.endsWith('\n')) lines_.removeLast();
    }

    QByteArray text() const { return lines_.isEmpty() ? QByteArray() : lines_.join('\n') + '\n'; }

    std::optional<QByteArray> value(const QByteArray& group, const QByteArray& key) const {
        const qsizetype line = keyLine(group, key);
        if (line < 0) return std::nullopt;
        return lines_[line].mid(lines_[line].indexOf('=') + 1).trimmed();
    }

    void setValue(const QByteArray& group, const QByteArray& key, const QByteArray& value) {
        const QByteArray entry = key + '=' + value;
        if (const qsizetype line = keyLine(group, key); line >= 0) {
            lines_[line] = entry;
            return;
        }
        const qsizetype header = headerLine(group);
        if (header < 0) {
            if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QByteArray());
            lines_.append('[' + group + ']');
            lines_.append(entry);
            return;
        }
        // After the group's last line that is not blank, so the blank line before the next group stays.
        qsizetype at = header + 1;
        for (qsizetype i = header + 1; i < groupEnd(header); ++i)
            if (!lines_[i].trimmed().isEmpty()) at = i + 1;
        lines_.insert(at, entry);
    }

    void removeKey(const QByteArray& group, const QByteArray& key) {
        if (const qsizetype line = keyLine(group, key); line >= 0) lines_.removeAt(line);
    }

private:
    static bool isHeader(const QByteArray& line) { return line.trimmed().startsWith('['); }

    qsizetype headerLine(const QByteArray& group) const {
        const QByteArray header = '[' + group + ']';
        for (qsizetype i = 0; i < lines_.size(); ++i)
            if (lines_[i].trimmed() == header) return i;
        return -1;
    }

    qsizetype groupEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < lines_.size() && !isHeader(lines_[i])) ++i;
        return i;
    }

    qsizetype keyLine(const QByteArray& group, const QByteArray& key) const {
        const qsizetype header = headerLine(group);
        if (header < 0) return -1;
        for (qsizetype i = header + 1; i < groupEnd(header); ++i) {
            const QByteArray& line = lines_[i];
            const qsizetype equals = line.indexOf('=');
            if (equals > 0 && !line.startsWith('#') && line.left(equals).trimmed() == key) return i;
        }
        return -1;
    }

    QByteArrayList lines_;
};

QByteArrayList listItems(const std::optional<QByteArray>& value) {
    QByteArrayList items;
    if (!value) return items;
    for (const QByteArray& item : value->split(';'))
        if (!item.isEmpty()) items.append(item);
    return items;
}

QByteArray listValue(const QByteArrayList& items) { return items.join(';') + ';'; }

// Puts `id` at the head of the key's list, unless it is there already.
void putFirst(KeyFileLines& file, const QByteArray& group, const QByteArray& key, const QByteArray& id) {
    QByteArrayList items = listItems(file.value(group, key));
    if (!items.isEmpty() && items.first() == id && items.count(id) == 1) return;
    items.removeAll(id);
    items.prepend(id);
    file.setValue(group, key, listValue(items));
}

void removeFromList(KeyFileLines& file, const QByteArray& group, const QByteArray& key, const QByteArray& id) {
    QByteArrayList items = listItems(file.value(group, key));
    if (items.removeAll(id) == 0) return;
    if (items.isEmpty())
        file.removeKey(group, key);
    else
        file.setValue(group, key, listValue(items));
}

}  // namespace

QByteArray withDefaultApplication(const QByteArray& mimeApps, const QString& desktopId, const QStringList& mimeTypes) {
    KeyFileLines file(mimeApps);
    const QByteArray id = desktopId.toUtf8();
    for (const QString& type : mimeTypes) {
        const QByteArray key = type.toUtf8();
        putFirst(file, DefaultGroup, key, id);
        putFirst(file, AddedGroup, key, id);
        removeFromList(file, RemovedGroup, key, id);
    }
    return file.text();
}

}  // namespace rv
