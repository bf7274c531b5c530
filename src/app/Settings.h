// The eight persisted user settings and the one-line settings file "RV36.ini" that holds them.
#pragma once

#include <QByteArray>
#include <QString>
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

inline const QString SettingsFileName = QStringLiteral("RV36.ini");

// The defaults; the last folder is the user's home folder followed by "/".
Settings defaultSettings();

// The settings line as the program writes it: eight fields, single commas, CR LF.
QByteArray settingsLine(const Settings& settings);

// Reads the eight fields from the text of a settings file; nothing when the text ends first.
std::optional<Settings> parseSettings(const QString& text);

// Fills m.Settings from AppFolder + "RV36.ini", or with the defaults (then written to the file).
void LoadSettings(Module1& m);

// Writes m.Settings to AppFolder + "RV36.ini", replacing the file. False when it could not be written.
bool SaveSettings(const Module1& m);

}  // namespace rv
