#include "swf/avm1/Broadcaster.h"

#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/object/ArrayObject.h"

namespace swf::avm1 {
namespace {

const QString kListeners = QStringLiteral("_listeners");

ArrayObject* listenersOf(Activation& activation, Object* self) {
    return dynamic_cast<ArrayObject*>(activation.getMember(Value(self), kListeners).objectOrNull());
}

// A listener is listed once: adding it again moves nothing and still answers true.
Value addListener(Activation& activation, Object* self, std::span<const Value> args) {
    ArrayObject* listeners = listenersOf(activation, self);
    if (!listeners) return false;
    const Value listener = arg(args, 0);
    auto& elements = listeners->elements;
    if (std::find(elements.begin(), elements.end(), listener) == elements.end()) elements.push_back(listener);
    return true;
}

Value removeListener(Activation& activation, Object* self, std::span<const Value> args) {
    ArrayObject* listeners = listenersOf(activation, self);
    if (!listeners) return false;
    auto& elements = listeners->elements;
    const auto found = std::find(elements.begin(), elements.end(), arg(args, 0));
    if (found == elements.end()) return false;
    elements.erase(found);
    return true;
}

Value broadcastMessage(Activation& activation, Object* self, std::span<const Value> args) {
    if (args.empty()) return Value();
    broadcast(activation, self, activation.toString(args[0]), args.subspan(1));
    return Value();
}

}  // namespace

void makeBroadcaster(Interpreter& vm, Object* object) {
    object->define(kListeners, Value(vm.newArray()), DontEnum);
    vm.defineMethod(object, QStringLiteral("addListener"), &addListener);
    vm.defineMethod(object, QStringLiteral("removeListener"), &removeListener);
    vm.defineMethod(object, QStringLiteral("broadcastMessage"), &broadcastMessage);
}

Object* makeGlobalBroadcaster(Interpreter& vm, const QString& name) {
    Object* object = vm.newObject();
    makeBroadcaster(vm, object);
    vm.globals().global->define(name, Value(object), DontEnum);
    return object;
}

void broadcast(Activation& activation, Object* source, const QString& method, std::span<const Value> args) {
    ArrayObject* listeners = listenersOf(activation, source);
    if (!listeners) return;
    const std::vector<Value> snapshot = listeners->elements;
    for (const Value& listener : snapshot) {
        if (!listener.isObject()) continue;
        activation.callMethod(listener, method, args);
    }
}

}  // namespace swf::avm1
