// AsBroadcaster: initialize(o) gives o a list of listeners (_listeners) and the methods that keep
// it and send messages to every listener.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/actions/Comparisons.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

ArrayObject* listenersOf(Activation& activation, Object* self) {
    return dynamic_cast<ArrayObject*>(activation.getMember(Value(self), QStringLiteral("_listeners")).objectOrNull());
}

std::vector<Value>::iterator find(std::vector<Value>& list, const Value& listener) {
    return std::ranges::find_if(list, [&](const Value& v) { return strictlyEqual(v, listener); });
}

// A listener is listed once: adding it again changes nothing.
Value addListener(Activation& activation, Object* self, std::span<const Value> args) {
    if (ArrayObject* listeners = listenersOf(activation, self)) {
        auto& list = listeners->elements;
        if (find(list, arg(args, 0)) == list.end()) list.push_back(arg(args, 0));
    }
    return true;
}

Value removeListener(Activation& activation, Object* self, std::span<const Value> args) {
    ArrayObject* listeners = listenersOf(activation, self);
    if (!listeners) return false;
    auto& list = listeners->elements;
    const auto it = find(list, arg(args, 0));
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// broadcastMessage(name, args...): listener.name(args...) for each listener listed when it starts.
Value broadcastMessage(Activation& activation, Object* self, std::span<const Value> args) {
    ArrayObject* listeners = listenersOf(activation, self);
    if (!listeners || args.empty()) return Value();
    const QString name = activation.toString(args[0]);
    const std::vector<Value> list = listeners->elements;
    for (const Value& listener : list) activation.callMethod(listener, name, args.subspan(1));
    return list.empty() ? Value() : Value(true);
}

Value initialize(Activation& activation, Object* self, std::span<const Value> args) {
    Object* target = arg(args, 0).objectOrNull();
    if (!target) return Value();
    for (const char* method : {"broadcastMessage", "addListener", "removeListener"}) {
        const QString name = QString::fromLatin1(method);
        target->define(name, activation.getMember(Value(self), name), DontEnum);
    }
    target->define(QStringLiteral("_listeners"), Value(activation.vm().newArray({})), DontEnum);
    return Value();
}

Value construct(Activation&, Object*, std::span<const Value>) { return Value(); }

}  // namespace

AVM1_GLOBAL_CLASS(AsBroadcaster, 2) {
    ClassSetup broadcaster = defineClass(vm, QStringLiteral("AsBroadcaster"), &construct);
    vm.defineMethod(broadcaster.constructor, QStringLiteral("initialize"), &initialize);
    vm.defineMethod(broadcaster.constructor, QStringLiteral("addListener"), &addListener);
    vm.defineMethod(broadcaster.constructor, QStringLiteral("removeListener"), &removeListener);
    vm.defineMethod(broadcaster.constructor, QStringLiteral("broadcastMessage"), &broadcastMessage);
}

}  // namespace swf::avm1
