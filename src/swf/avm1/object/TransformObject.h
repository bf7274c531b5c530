// A flash.geom.Transform: a view of one display object's matrix and colours.
#pragma once

#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

class TransformObject : public Object {
public:
    TransformObject(Object* proto, Object* target) : Object(proto), target(target) {}

    Object* target;  // the object's script object; null for a Transform of nothing

    void trace(Tracer& tracer) override;
};

}  // namespace swf::avm1
