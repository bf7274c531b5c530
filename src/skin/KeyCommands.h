// The keys of the main window. Every one but F11 holds Ctrl: keys without it belong to the movie,
// which may take keyboard input.
#pragma once

#include <QKeyCombination>
#include <span>

namespace rv {

enum class KeyCommand { ToggleFullScreen, FullScreen, Open, PlayOrPause, StepBack, StepForward, JumpToBookmark };

struct KeyBinding {
    QKeyCombination keys;
    KeyCommand command;
    int slot = 0;  // the bookmark slot of JumpToBookmark
};

// F11 enters or leaves full screen, Ctrl+F enters it, Ctrl+O open, Ctrl+Space play or pause, Ctrl+Left and Ctrl+Right
// one step back and forward, Ctrl+1 ... Ctrl+5 the bookmarks.
std::span<const KeyBinding> mainWindowKeys();

}  // namespace rv
