// The language's comparisons, shared by the actions and the classes that compare (Array.sort).
#pragma once

#include "swf/avm1/Value.h"

namespace swf::avm1 {

class Activation;

// a === b: identity for objects; NaN is equal to NaN.
bool strictlyEqual(const Value& a, const Value& b);
// a < b as Less2 computes it: true, false, or undefined when a number is NaN.
Value lessThan(Activation& activation, const Value& a, const Value& b);
// a == b as Equals2 computes it.
bool looselyEqual(Activation& activation, const Value& a, const Value& b);

}  // namespace swf::avm1
