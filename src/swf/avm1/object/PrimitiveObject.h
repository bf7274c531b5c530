// The object form of a boolean, number or string (new Number(5), and what a method call on a
// primitive works on).
#pragma once

#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

class PrimitiveObject : public Object {
public:
    PrimitiveObject(Object* proto, Value primitive) : Object(proto), primitive(std::move(primitive)) {}

    Value primitive;

    bool getSpecial(Activation& activation, const QString& name, Value& out) override;
};

}  // namespace swf::avm1
