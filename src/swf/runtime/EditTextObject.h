// A text field (DefineEditText, or one a script created).
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class EditTextObject : public SimpleDisplayObject<EditTextObject, DisplayKind::EditText> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
};

}  // namespace swf
