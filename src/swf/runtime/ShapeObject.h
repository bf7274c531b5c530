// A shape placed on a timeline (DefineShape 1-4).
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class ShapeObject : public SimpleDisplayObject<ShapeObject, DisplayKind::Shape> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
    const Shape& shape() const { return std::get<Shape>(*character); }
};

}  // namespace swf
