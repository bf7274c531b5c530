// Listener lists as AsBroadcaster makes them: an object with `_listeners` and the methods
// addListener, removeListener and broadcastMessage. Key, Mouse, Stage, MovieClipLoader and the
// other classes with listeners tell them through here.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>
#include <span>

namespace swf::avm1 {

class Activation;
class Interpreter;
class Object;

// Gives `object` an empty `_listeners` array and AsBroadcaster's three methods (all hidden from
// for..in). `broadcaster` is the AsBroadcaster object whose methods are copied.
void initializeBroadcaster(Activation& activation, Object* broadcaster, Object* object);
// The same, from native code, with the global AsBroadcaster.
void makeBroadcaster(Interpreter& vm, Object* object);
// A new broadcaster on _global under `name` (Key, Mouse, Selection), for its methods to be added.
Object* makeGlobalBroadcaster(Interpreter& vm, const QString& name);

// Calls `listener[name](args)` on each of `source._listeners` (a copy: listeners added or removed
// meanwhile do not change this round). False when there are no listeners.
bool broadcast(Activation& activation, Object* source, const QString& name, std::span<const Value> args = {});

}  // namespace swf::avm1
