// The eight persisted user settings and the one-line settings file "RV36.ini" that holds them.
#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace rv {

struct Module1;

struct Settings {
    QString SkinName;
    std::int32_t ButtonAnimation = 0;
    QString LastFolder;
    std::int32_t DisplayMode = 0;
    std::int32_t BackgroundLevel = 0;
    std::int32_t WindowWidth = 8500;
    std::int32_t WindowHeight = 7000;
    std::int32_t SkipDuplicateNames = 1;

    bool operator==(const Settings&) const = default;
};

// A movie control's background colour for a background level: five times the level (-1 ... 51 give
// -5 ... 255). A hand-edited level far outside that range saturates instead of overflowing.
constexpr std::int32_t backgroundColorFor(std::int32_t level) {
    const std::int64_t color = 5 * static_cast<std::int64_t>(level);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(color, INT32_MIN, INT32_MAX));
}

inline const QString SettingsFileName = QStringLiteral("RV36.ini");
inline const QString DefaultSkinName = QStringLiteral("Default");

// The defaults; the last folder is the user's home folder followed by "/".
Settings defaultSettings();

// A text field as the settings line holds it: as it is, or in double quotes (a quote inside
// doubled) when the reader would otherwise split it or lose part of it: when it holds a comma or
// a line end, starts with a quote, or starts or ends with a blank.
QString settingsTextField(const QString& text);

// The settings line as the program writes it: eight fields, single commas, CR LF.
QByteArray settingsLine(const Settings& settings);

// Reads the eight fields from the text of a settings file; nothing when the text ends first.
std::optional<Settings> parseSettings(const QString& text);

// Module1::SettingsFolder: empty (the program folder) when the program may write there or the
// user's configuration folder is unknown, else "reel-vortex/" in the configuration folder.
QString settingsFolderFor(bool appFolderWritable, const QString& userConfigFolder);

// Fills m.Settings from the settings folder's "RV36.ini", or with the defaults (then written to the file).
void LoadSettings(Module1& m);

// Writes m.Settings to the settings folder's "RV36.ini", replacing the file (and making the folder). False when it
// could not be written.
bool SaveSettings(const Module1& m);

}  // namespace rv
