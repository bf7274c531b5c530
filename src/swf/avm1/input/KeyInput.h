// The keyboard as the movie sees it: Key's state, the focused object's onKeyDown / onKeyUp, the
// clips' key events, the Key listeners, the key-press actions of buttons and clips, and the
// keys the player keeps for itself (Tab moves the focus, Space presses the focused button).
#pragma once

namespace swf::avm1 {

class Interpreter;

// A key as the movie sees it: its code (Key.getCode) and the character it types (Key.getAscii,
// 0 when none).
struct KeyStroke {
    int code = 0;
    int ascii = 0;
};

class KeyInput {
public:
    explicit KeyInput(Interpreter& vm) : vm_(vm) {}
    void down(KeyStroke key);
    void up(KeyStroke key);

private:
    // Runs the key-press actions of buttons and clips; whether any took the key.
    bool keyPress(KeyStroke key);
    Interpreter& vm_;
};

// The code a button's or clip's key-press condition names for `key` (arrows, Enter, Tab...
// have small codes of their own; characters their ASCII code), 0 when none.
int keyPressCode(KeyStroke key);

}  // namespace swf::avm1
