// AsBroadcaster: initialize(object) makes an object keep listeners and broadcast messages to them.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

// The `_listeners` array of `self`, made when a script's object has none yet.
ArrayObject* listenersOf(Activation& activation, Object* self) {
    // An array already stored under `_listeners` is reused. Any other defined value gives nullptr,
    // so callers leave that property alone. Only an undefined `_listeners` gets a new array, and
    // it is defined DontEnum so it stays out of enumeration.
    const Value existing = activation.getMember(Value(self), QStringLiteral("_listeners"));
    if (auto* array = dynamic_cast<ArrayObject*>(existing.objectOrNull())) return array;
    if (!existing.isUndefined()) return nullptr;
    auto* array = static_cast<ArrayObject*>(activation.vm().newArray());
    self->define(QStringLiteral("_listeners"), Value(array), DontEnum);
    return array;
}

Value addListener(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self) return Value();
    // When `_listeners` holds something other than an array, nothing is added, yet the call still
    // answers true.
    if (ArrayObject* listeners = listenersOf(activation, self)) {
        std::vector<Value> list = listeners->values();
        // Every equal entry is removed before the listener is appended, so adding twice keeps one
        // copy at the end: [a, b] plus a gives [b, a].
        list.erase(std::remove(list.begin(), list.end(), arg(args, 0)), list.end());
        list.push_back(arg(args, 0));
        listeners->assign(list);
    }
    return true;
}

Value removeListener(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self) return false;
    ArrayObject* listeners = listenersOf(activation, self);
    if (!listeners) return false;
    std::vector<Value> list = listeners->values();
    // Only the first equal entry goes. False when there is no listener array or no match.
    const auto it = std::find(list.begin(), list.end(), arg(args, 0));
    if (it == list.end()) return false;
    list.erase(it);
    listeners->assign(list);
    return true;
}

Value broadcastMessage(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.empty()) return Value();
    // The first argument, as a string, names the message and the rest are passed on. The answer is
    // true when broadcast reports true, otherwise undefined, as it also is with no arguments.
    return broadcast(activation, self, activation.toString(args[0]), args.subspan(1)) ? Value(true) : Value();
}

Value initialize(Activation& activation, Object* self, std::span<const Value> args) {
    // The first argument becomes the broadcaster; a non-object is passed as null.
    initializeBroadcaster(activation, self, arg(args, 0).objectOrNull());
    return Value();
}

// `new AsBroadcaster()` answers undefined.
Value construct(Activation&, Object*, std::span<const Value>) { return Value(); }

}  // namespace

AVM1_GLOBAL_CLASS(AsBroadcaster, 2) {
    ClassSetup broadcaster = defineClass(vm, QStringLiteral("AsBroadcaster"), &construct);
    Object* self = broadcaster.constructor;
    // The methods go on the constructor itself, so scripts call them as AsBroadcaster.initialize
    // and so on.
    vm.defineMethod(self, QStringLiteral("initialize"), &initialize);
    vm.defineMethod(self, QStringLiteral("addListener"), &addListener);
    vm.defineMethod(self, QStringLiteral("removeListener"), &removeListener);
    vm.defineMethod(self, QStringLiteral("broadcastMessage"), &broadcastMessage);
}

}  // namespace swf::avm1
