// Static text (DefineText, DefineText2) placed on a timeline.
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class StaticTextObject : public SimpleDisplayObject<StaticTextObject, DisplayKind::StaticText> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
};

}  // namespace swf
