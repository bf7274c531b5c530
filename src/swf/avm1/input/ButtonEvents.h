// The mouse events of buttons and of clips that act as buttons (rollOver ... dragOut): what
// each one runs on a DefineButton (its condition actions and its method) and on a clip (its
// onClipEvent handlers and its method), and the rules that decide which objects take them.
#pragma once

#include "swf/runtime/ButtonObject.h"

#include <QString>

namespace swf {
struct MouseRules;
}

namespace swf::avm1 {

class Activation;
class Interpreter;

enum class ButtonEvent {
    RollOver,
    RollOut,
    Press,
    Release,
    ReleaseOutside,
    DragOver,
    DragOut,
    MenuDragOver,
    MenuDragOut
};

// Runs the handlers of `event` on `object` (queued, then run in order).
void fireButtonEvent(Interpreter& vm, DisplayObject& object, ButtonEvent event);

// Whether `object` takes mouse input now: an enabled button, an enabled clip with a button
// handler, a text field that can be selected.
bool takesMouse(Activation& activation, const DisplayObject& object);
// The clip a clip's `hitArea` names, if any.
const DisplayObject* hitAreaOf(Activation& activation, const DisplayObject& object);
MouseRules mouseRules(Activation& activation);

// Whether a button (or button-like clip) tracks the mouse as a menu item does.
bool tracksAsMenu(Activation& activation, const DisplayObject& object);
// Whether the pointer shows a hand over `object`.
bool showsHand(Activation& activation, const DisplayObject& object);

// Shows `state` on a button (clips have no states of their own), then runs the handlers of
// `event` on `object`.
void changeButtonState(Interpreter& vm, DisplayObject& object, ButtonObject::State state, ButtonEvent event);

}  // namespace swf::avm1
