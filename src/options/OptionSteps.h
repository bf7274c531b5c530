// The options dialog's logic: what its controls show when it loads, and what its OK applies to
// the settings and the running main window.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace rv {

class OptionTarget;
class Platform;
struct Module1;
struct Settings;

inline constexpr int NoSelection = -1;
inline constexpr std::int32_t MinBackgroundLevel = -1;
inline constexpr std::int32_t MaxBackgroundLevel = 51;

// The controls as the dialog opens.
struct OptionDialogState {
    int skinIndex = NoSelection;  // into the listed skin names
    int displayIndex = NoSelection;
    int animationIndex = NoSelection;
    std::int32_t colorLevel = 0;  // the scroll bar's position
    bool skipDuplicateNames = false;

    bool operator==(const OptionDialogState&) const = default;
};

OptionDialogState loadedOptionState(const Settings& settings, const QStringList& skinNames);

// The controls as OK reads them.
struct OptionChoices {
    QString skinName;  // the selected entry's text, empty when none is selected
    int displayIndex = NoSelection;
    int animationIndex = NoSelection;
    std::int32_t colorLevel = 0;
    bool skipDuplicateNames = false;
};

// Stores the choices in the five settings the dialog edits; a list without a selection keeps its setting.
void storeChoices(Settings& settings, const OptionChoices& choices);

// OK: stops the movie, stores the choices, reloads and redraws the skin, applies the display
// settings and plays again when IsPlaying. `readChoices` is asked after the first yield, so a
// choice changed meanwhile counts. A skin that cannot be read leaves the skin as it was.
void applyOptions(Module1& m, Platform& platform, OptionTarget& target,
                  const std::function<OptionChoices()>& readChoices, const QString& loadedSkinName);

}  // namespace rv
