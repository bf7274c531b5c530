// The names for..in visits: own properties, special ones (elements, child clips) and those of the
// prototypes, without DontEnum ones or names seen already, in the player's order.
#pragma once

#include <QString>
#include <vector>

namespace swf::avm1 {

class Activation;
class Object;

std::vector<QString> enumerableNames(Activation& activation, Object* object);
// Enumerate's result on the stack: an end marker, then every name.
void pushEnumeration(Activation& activation, Object* object);

}  // namespace swf::avm1
