// Objects that pass messages on to listeners (Key, Mouse, Selection, Stage): a `_listeners`
// array and addListener, removeListener and broadcastMessage, as AsBroadcaster gives them.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>
#include <span>

namespace swf::avm1 {

class Activation;
class Interpreter;
class Object;

// Gives `object` an empty `_listeners` array and the three methods.
void makeBroadcaster(Interpreter& vm, Object* object);
// A new broadcaster on _global under `name` (Key, Mouse, Selection), for its methods to be added.
Object* makeGlobalBroadcaster(Interpreter& vm, const QString& name);
// Calls `method` with `args` on each listener of `source` (those listed when it starts).
void broadcast(Activation& activation, Object* source, const QString& method, std::span<const Value> args = {});

}  // namespace swf::avm1
