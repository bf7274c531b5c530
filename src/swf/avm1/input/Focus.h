// The keyboard focus: which object has it, which objects may take it, moving it (Selection,
// clicks, the Tab key) and telling the objects and the Selection listeners that it moved.
#pragma once

#include <vector>

namespace swf {
class DisplayObject;
}

namespace swf::avm1 {

class Activation;
class Interpreter;

// Whether `object` may hold the focus: a button, a text field, a clip that acts as a button or
// whose focusEnabled is set.
bool canTakeFocus(Activation& activation, const DisplayObject& object);

// The focused object while it is on the stage.
DisplayObject* focusedObject(Activation& activation);

// Moves the focus to `object` (null: nowhere) and tells onKillFocus, onSetFocus and the
// Selection listeners, when it changes. `byKeyboard` shows the yellow rectangle.
void setFocus(Activation& activation, DisplayObject* object, bool byKeyboard);

// Takes the focus away (telling the listeners) when it lies on `leaving` or inside it: the
// object is being removed or hidden.
void dropFocusFrom(Activation& activation, const DisplayObject& leaving);

// The objects the Tab key visits, in order: by tabIndex when any object has one, else by
// position on the stage (rows from the top, left to right).
std::vector<DisplayObject*> tabOrder(Activation& activation);
// Moves the focus to the next object of the tab order (the previous with `backwards`).
void tabFocus(Activation& activation, bool backwards);

}  // namespace swf::avm1
