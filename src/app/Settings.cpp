#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "app/Module1.h"

namespace rv {
namespace {

// Splits a settings text into fields the way the file is read: a comma or a line end ends a
// field, spaces before a field are skipped, a field that opens with a double quote runs to the
// next one. A field cannot start at the end of the text.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    std::optional<QString> next() {
        while (pos_ < text_.size() && text_[pos_] == QLatin1Char(' ')) ++pos_;
        if (pos_ >= text_.size()) return std::nullopt;
        if (text_[pos_] == QLatin1Char('"')) return quoted();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
        QString field = text_.mid(start, pos_ - start);
        skipDelimiter();
        while (field.endsWith(QLatin1Char(' '))) field.chop(1);
        return field;
    }

private:
    static bool isDelimiter(QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    }

    // Inside quotes a doubled quote stands for one, so that any text can be written quoted.
    // Without a closing quote the field runs to the end of the text.
    QString quoted() {
        QString field;
        ++pos_;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_++];
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
                field += c;
                ++pos_;
            } else {
                break;
            }
        }
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
        skipDelimiter();
        return field;
    }

    void skipDelimiter() {
        if (pos_ >= text_.size()) return;
        const QChar c = text_[pos_++];
        if (c == QLatin1Char('\r') && pos_ < text_.size() && text_[pos_] == QLatin1Char('\n')) ++pos_;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

std::int32_t numberField(const QString& field) {
    bool ok = false;
    const int value = field.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QString settingsPath(const Module1& m) {
    return (m.SettingsFolder.isEmpty() ? m.AppFolder : m.SettingsFolder) + SettingsFileName;
}

bool writeSettingsFile(const Module1& m) {
    // The program folder is there; a folder of the user's configuration may not be yet.
    if (!m.SettingsFolder.isEmpty()) QDir().mkpath(m.SettingsFolder);
    QSaveFile file(settingsPath(m));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(settingsLine(m.Settings));
    return file.commit();
}

}  // namespace

QString settingsFolderFor(bool appFolderWritable, const QString& userConfigFolder) {
    if (appFolderWritable || userConfigFolder.isEmpty()) return QString();
    return userConfigFolder + QStringLiteral("/reel-vortex/");
}

Settings defaultSettings() {
    Settings s;
    s.SkinName = DefaultSkinName;
    s.LastFolder = QDir::homePath() + QLatin1Char('/');
    return s;
}

QString settingsTextField(const QString& text) {
    const bool plain = !text.contains(QLatin1Char(',')) && !text.startsWith(QLatin1Char('"')) &&
                       !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
                       !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' '));
    if (plain) return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QByteArray settingsLine(const Settings& s) {
    const QString line = settingsTextField(s.SkinName) + QLatin1Char(',') + QString::number(s.ButtonAnimation) +
                         QLatin1Char(',') + settingsTextField(s.LastFolder) + QLatin1Char(',') +
                         QString::number(s.DisplayMode) + QLatin1Char(',') + QString::number(s.BackgroundLevel) +
                         QLatin1Char(',') + QString::number(s.WindowWidth) + QLatin1Char(',') +
                         QString::number(s.WindowHeight) + QLatin1Char(',') + QString::number(s.SkipDuplicateNames);
    return line.toLocal8Bit() + "\r\n";
}

std::optional<Settings> parseSettings(const QString& text) {
    FieldReader reader(text);
    std::array<QString, 8> fields;
    for (QString& field : fields) {
        auto value = reader.next();
        if (!value) return std::nullopt;
        field = *value;
    }
    Settings s;
    s.SkinName = fields[0];
    s.ButtonAnimation = numberField(fields[1]);
    s.LastFolder = fields[2];
    s.DisplayMode = numberField(fields[3]);
    s.BackgroundLevel = numberField(fields[4]);
    s.WindowWidth = numberField(fields[5]);
    s.WindowHeight = numberField(fields[6]);
    s.SkipDuplicateNames = numberField(fields[7]);
    return s;
}

void LoadSettings(Module1& m) {
    QFile file(settingsPath(m));
    std::optional<Settings> read;
    if (file.open(QIODevice::ReadOnly)) read = parseSettings(QString::fromLocal8Bit(file.readAll()));
    if (read) {
        m.Settings = *read;
        return;
    }
    m.Settings = defaultSettings();
    writeSettingsFile(m);  // a failed write is ignored: the defaults stay in memory
}

bool SaveSettings(const Module1& m) { return writeSettingsFile(m); }

}  // namespace rv
