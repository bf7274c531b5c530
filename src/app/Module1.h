// The process-wide state of the program. `Main` creates one and hands a reference to every
// window; nothing reaches it through a global, so each test builds its own.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "app/Settings.h"

namespace rv {

inline constexpr int ButtonCount = 8;
inline constexpr int NoButton = 8;  // HoverButton value when no bar button is lit
inline constexpr int SkinSlotCount = 11;
inline constexpr int BookmarkCount = 5;

struct Module1 {
    // Settings file.
    rv::Settings Settings;

    // Start-up.
    QString AppFolder;         // the program folder, ending with the separator
    QString CommandLineMovie;  // the command-line text when it names a movie, else empty
    // Where the settings file lives when not in AppFolder (empty), ending with the separator.
    QString SettingsFolder;

    // Skin definition: picture file names relative to the skins folder.
    std::array<QString, SkinSlotCount> SkinImages;

    // Button geometry and hover, in twips.
    std::array<std::int32_t, ButtonCount> ButtonWidths{};
    std::int32_t ButtonStripWidth = 0;
    std::int32_t MinWindowHeight = 0;
    std::int32_t HoverButton = NoButton;

    // Play state.
    QString CurrentMovie;
    QString MovieTitle;
    bool IsPlaying = false;

    // Five frame numbers, 0 meaning empty.
    std::array<std::int32_t, BookmarkCount> Bookmarks{};
};

}  // namespace rv
