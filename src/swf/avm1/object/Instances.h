// instanceof and cast, with the interfaces a class implements (ImplementsOp).
#pragma once

#include "swf/avm1/Value.h"

#include <vector>

namespace swf::avm1 {

class Activation;
class Object;

bool isInstanceOf(Activation& activation, const Value& object, const Value& constructor);
// CastOp: the object when it is an instance of the constructor, else null.
Value castTo(Activation& activation, const Value& object, const Value& constructor);
void addInterfaces(Activation& activation, Object* constructor, const std::vector<Value>& interfaces);

}  // namespace swf::avm1
