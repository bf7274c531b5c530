// Text fields that show a variable (DefineEditText's variable name, TextField.variable): the
// field shows the variable of the timeline it is on, and text set into the field is stored in
// the variable.
#pragma once

namespace swf {
class EditTextObject;
}

namespace swf::avm1 {

class Interpreter;

// Every field on the stage with a variable takes its value; a variable that does not exist yet
// is given the field's text.
void updateFieldVariables(Interpreter& vm);
// The same for one field: a field placed on the stage shows its variable from the start, before
// the actions of the frame that placed it run.
void updateFieldVariable(Interpreter& vm, EditTextObject& field);
// Stores the field's text in its variable (a script or typing changed the text).
void storeFieldVariable(Interpreter& vm, EditTextObject& field);

}  // namespace swf::avm1
