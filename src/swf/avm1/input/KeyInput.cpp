/*
 * Turns host key presses and releases into the movie's keyboard events, keeping the key state in
 * the shared InputState. down records the key and, on its first press, flips a lock key. It then
 * calls onKeyDown on the focused object, tells the clips and the Key listeners, and runs the
 * key-press actions, storing in keyPressTaken whether one took the key so TextTyping::type drops
 * the character. Tab and Space are handled last, and the action queue runs. up clears the key and
 * tells onKeyUp and the listeners the same way.
 */
#include "swf/avm1/input/KeyInput.h"

#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/ButtonEvents.h"
#include "swf/avm1/input/EventOrder.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/Stage.h"

#include <algorithm>
#include <vector>

namespace swf::avm1 {
namespace {

constexpr int kTab = 9;
constexpr int kShift = 16;
constexpr int kSpace = 32;
constexpr int kCapsLock = 20;
constexpr int kNumLock = 144;
constexpr int kScrollLock = 145;

}  // namespace

// Special keys map to condition codes of their own, so key code 37 gives 1; any other key is
// matched by its character, so ascii 97 gives 97.
int keyPressCode(KeyStroke key) {
    switch (key.code) {
        case 37: return 1;   // left
        case 39: return 2;   // right
        case 36: return 3;   // home
        case 35: return 4;   // end
        case 45: return 5;   // insert
        case 46: return 6;   // delete
        case 8: return 8;    // backspace
        case 13: return 13;  // enter
        case 38: return 14;  // up
        case 40: return 15;  // down
        case 33: return 16;  // page up
        case 34: return 17;  // page down
        case 9: return 18;   // tab
        case 27: return 19;  // escape
        default: break;
    }
    // Only printable ASCII from 32 to 126 counts; a key whose ascii is 0 or 127 and up gives 0,
    // and keyPress then runs nothing.
    return key.ascii >= 32 && key.ascii < 127 ? key.ascii : 0;
}

void KeyInput::down(KeyStroke key) {
    InputState& input = vm_.input;
    // Clamping keeps the code inside keysDown's 256 slots: a code of 300 is stored as 255.
    const int code = std::clamp(key.code, 0, 255);
    // A key already down is an auto-repeat: it still reaches the scripts below but does not flip a
    // lock key again.
    const bool repeat = input.keysDown[static_cast<std::size_t>(code)];
    input.keysDown[static_cast<std::size_t>(code)] = true;
    input.lastKeyCode = code;
    input.lastAscii = key.ascii;
    if (!repeat) {
        if (code == kCapsLock) input.capsLock = !input.capsLock;
        if (code == kNumLock) input.numLock = !input.numLock;
        if (code == kScrollLock) input.scrollLock = !input.scrollLock;
    }
    ScriptCall call(vm_);
    // Kept outside the guarded call so that Space below presses the same object the key-down went
    // to.
    DisplayObject* focused = nullptr;
    call.guarded([&](Activation& activation) {
        focused = focusedObject(activation);
        if (focused) activation.callMethod(Value(vm_.objectFor(*focused)), QStringLiteral("onKeyDown"), {});
    });
    broadcastEvent(vm_, ClipKeyDown, QStringLiteral("onKeyDown"), false, QStringLiteral("Key"));
    // A key-press action takes the key: a focused text field does not get its character.
    input.keyPressTaken = keyPress(key);
    // Tab moves the focus only after the scripts have run, and moves it backwards while Shift is
    // held.
    if (code == kTab) {
        call.guarded([&](Activation& activation) { tabFocus(activation, input.keysDown[kShift]); });
    } else if (code == kSpace && focused && focused->kind() != DisplayKind::EditText && !focused->removed()) {
        changeButtonState(vm_, *focused, ButtonObject::State::Down, ButtonEvent::Press);
        if (!focused->removed()) {
            changeButtonState(vm_, *focused, ButtonObject::State::Over, ButtonEvent::Release);
        }
    }
    vm_.runQueue();
}

bool KeyInput::keyPress(KeyStroke key) {
    const int pressCode = keyPressCode(key);
    if (pressCode == 0) return false;
    bool taken = false;
    // Copies of one button answer a key once.
    std::vector<const void*> answered;
    for (const auto& weak : objectsInEventOrder(vm_.stage())) {
        const auto object = weak.lock();
        // Objects are held weakly, so one freed or removed by an earlier action is skipped.
        if (!object || object->removed()) continue;
        if (auto* button = dynamic_cast<ButtonObject*>(object.get())) {
            // The definition's address tells copies of one button apart from other buttons, since
            // all copies share it.
            const void* definition = &button->definition();
            MovieClip* parent = button->parent();
            // A button with no parent has no clip to run its actions in, and a definition already
            // answered has run for an earlier copy.
            if (!parent || std::ranges::find(answered, definition) != answered.end()) continue;
            for (const ButtonAction& action : button->definition().actions)
                if (action.keyCode == pressCode) {
                    vm_.frameActions(*parent, action.actions);
                    taken = true;
                    answered.push_back(definition);
                }
        } else if (auto* script = static_cast<StageObject*>(object->script)) {
            for (const ClipAction& handler : script->clipActions)
                if ((handler.events & ClipKeyPress) && handler.keyCode == pressCode) {
                    vm_.runBlock(handler.actions, script);
                    taken = true;
                }
        }
    }
    vm_.runQueue();
    return taken;
}

void KeyInput::up(KeyStroke key) {
    InputState& input = vm_.input;
    const int code = std::clamp(key.code, 0, 255);
    // Clearing the slot makes the next down of this key a fresh press rather than a repeat.
    input.keysDown[static_cast<std::size_t>(code)] = false;
    input.lastKeyCode = code;
    input.lastAscii = key.ascii;
    ScriptCall call(vm_);
    call.guarded([&](Activation& activation) {
        if (DisplayObject* focused = focusedObject(activation))
            activation.callMethod(Value(vm_.objectFor(*focused)), QStringLiteral("onKeyUp"), {});
    });
    broadcastEvent(vm_, ClipKeyUp, QStringLiteral("onKeyUp"), false, QStringLiteral("Key"));
}

}  // namespace swf::avm1
