// What the interpreter remembers of the mouse and the keyboard between events: the object under
// the pointer and the one the button went down on, the keys held down, and the focus.
#pragma once

#include "swf/runtime/DisplayHandle.h"

#include <array>

namespace swf::avm1 {

struct InputState {
    // The object under the pointer that takes mouse input, and the one pressed while the
    // button is down.
    DisplayHandle hover;
    DisplayHandle pressed;
    bool buttonDown = false;
    bool mouseHidden = false;  // Mouse.hide()

    // Key codes held down, the last key pressed and the character it typed, and the lock keys.
    std::array<bool, 256> keysDown{};
    int lastKeyCode = 0;
    int lastAscii = 0;
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    // The last key pressed ran a key-press action: the character it types goes no further.
    bool keyPressTaken = false;

    // The object with the keyboard focus.
    DisplayHandle focus;
};

}  // namespace swf::avm1
