/*
 * Puts AsBroadcaster's three methods and a fresh `_listeners` array on objects, and delivers
 * messages to those listeners. makeBroadcaster builds a throwaway activation from an empty SWF 10
 * block with no scope, `this` or target, so native code can set up broadcasters without a running
 * script. broadcast reads `_listeners` anew on each call, so a script that replaces the array
 * changes who is told.
 */
#include "swf/avm1/Broadcaster.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

void initializeBroadcaster(Activation& activation, Object* broadcaster, Object* object) {
    if (!object) return;
    for (const char* name : {"broadcastMessage", "addListener", "removeListener"}) {
        const QString method = QString::fromLatin1(name);
        // Without a broadcaster each method is still defined, with the value undefined.
        object->define(method, broadcaster ? activation.getMember(Value(broadcaster), method) : Value(), DontEnum);
    }
    object->define(QStringLiteral("_listeners"), Value(activation.vm().newArray()), DontEnum);
}

void makeBroadcaster(Interpreter& vm, Object* object) {
    auto block = std::make_shared<ActionBlock>();
    block->swfVersion = 10;
    Activation activation(vm, block, nullptr, nullptr, nullptr, 0);
    const Property* broadcaster = vm.globals().global->own().find(QStringLiteral("AsBroadcaster"), true);
    initializeBroadcaster(activation, broadcaster ? broadcaster->value.objectOrNull() : nullptr, object);
}

Object* makeGlobalBroadcaster(Interpreter& vm, const QString& name) {
    Object* object = vm.newObject();
    makeBroadcaster(vm, object);
    vm.globals().global->define(name, Value(object), DontEnum);
    return object;
}

bool broadcast(Activation& activation, Object* source, const QString& name, std::span<const Value> args) {
    auto* listeners =
        dynamic_cast<ArrayObject*>(activation.getMember(Value(source), QStringLiteral("_listeners")).objectOrNull());
    // Anything other than an array in `_listeners`, or an empty array, counts as no listeners.
    if (!listeners || listeners->size() == 0) return false;
    const std::vector<Value> round = listeners->values();
    for (const Value& listener : round) {
        // Entries that are not objects are skipped. A listener lacking the method is passed over
        // silently, since callMethod then gives undefined, and every result is discarded.
        if (!listener.isObject()) continue;
        activation.callMethod(listener, name, args);
    }
    return true;
}

}  // namespace swf::avm1
