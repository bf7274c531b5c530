// A button (DefineButton, DefineButton2) placed on a timeline.
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class ButtonObject : public SimpleDisplayObject<ButtonObject, DisplayKind::Button> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
};

}  // namespace swf
