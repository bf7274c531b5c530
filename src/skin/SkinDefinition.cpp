#include "skin/SkinDefinition.h"

#include <QFile>
#include <QFileInfo>

#include "app/Module1.h"
#include "skin/ImageBox.h"

namespace rv {

namespace {

// Eleven file names fit many times over; the cap keeps a definition that names something endless
// (or is simply huge) from being read without bound.
constexpr qint64 MaxDefinitionBytes = 64 * 1024;

}  // namespace

QString SkinsFolder(const Module1& m) { return m.AppFolder + QStringLiteral("skins/"); }

std::vector<QByteArray> skinDefinitionLines(QByteArrayView bytes, int maxLines) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size() && static_cast<int>(lines.size()) < maxLines) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(bytes.sliced(start, i - start).toByteArray());
        i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size() && static_cast<int>(lines.size()) < maxLines)
        lines.emplace_back(bytes.sliced(start).toByteArray());
    return lines;
}

bool LoadSkinFile(Module1& m) {
    const QString path = SkinsFolder(m) + m.Settings.SkinName;
    // Only a plain file: a folder, a device or a pipe named as a skin must not block or run on.
    if (m.Settings.SkinName.isEmpty() || !QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.read(MaxDefinitionBytes);
    const bool readFailed = file.error() != QFileDevice::NoError;
    if (readFailed && bytes.isEmpty()) return false;
    const bool cut = readFailed || !file.atEnd();
    if (cut) {
        // What follows the last complete line was not read whole; it names nothing.
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n'));
        bytes.truncate(lastEnd + 1);
    }
    const auto lines = skinDefinitionLines(bytes, SkinSlotCount);
    for (std::size_t slot = 0; slot < lines.size(); ++slot) {
        if (!lines[slot].isEmpty()) m.SkinImages[slot] = QString::fromLocal8Bit(lines[slot]);
    }
    return !readFailed;
}

bool LoadSkinPicture(const Module1& m, ImageBox& imgTemp, int slot) {
    if (slot < 0 || slot >= SkinSlotCount || m.SkinImages[slot].isEmpty()) return false;
    return imgTemp.loadPicture(SkinsFolder(m) + m.SkinImages[slot]);
}

}  // namespace rv
