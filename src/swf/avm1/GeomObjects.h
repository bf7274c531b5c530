// flash.geom values made and read by native code: points and matrices are plain script objects
// with numbers in x, y and a ... ty, as their constructors make them.
#pragma once

#include "swf/avm1/Value.h"
#include "swf/format/Geometry.h"

namespace swf::avm1 {

class Activation;
class Object;

// A member read as a number (undefined and non-numbers become NaN as the player converts them).
double numberMember(Activation& activation, const Value& object, const char* name);

// A new flash.geom.Point / Matrix with these values.
Object* makePoint(Activation& activation, const Value& x, const Value& y);
Object* makeMatrix(Activation& activation, const Matrix& matrix);
// The six numbers of a Matrix-like object (tx and ty in pixels, as scripts see them).
Matrix matrixOf(Activation& activation, const Value& object);

}  // namespace swf::avm1
