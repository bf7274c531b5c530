// Object: the constructor, Object.prototype's methods (hasOwnProperty, addProperty, watch...) and
// Object.registerClass.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/PrimitiveObject.h"

namespace swf::avm1 {
namespace {

Value construct(Activation& activation, Object*, std::span<const Value> args) {
    // new Object(x) gives x's object form; new Object() a plain object.
    if (Object* object = activation.toObject(arg(args, 0))) return object;
    return activation.vm().newObject();
}

// Functions inherit it too, and name themselves by type.
Value toString(Activation&, Object* self, std::span<const Value>) {
    if (self && self->asFunction()) return QStringLiteral("[type Function]");
    return QStringLiteral("[object Object]");
}

Value valueOf(Activation&, Object* self, std::span<const Value>) { return Value(self); }

Value hasOwnProperty(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.empty()) return false;
    const QString name = activation.toString(args[0]);
    if (const Property* property = self->own().find(name, activation.caseSensitive()))
        return visibleTo(property->flags, activation.swfVersion());
    return self->hasSpecial(activation, name);
}

Value isPropertyEnumerable(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.empty()) return false;
    const Property* property = self->own().find(activation.toString(args[0]), activation.caseSensitive());
    return property && !(property->flags & DontEnum);
}

Value isPrototypeOf(Activation&, Object* self, std::span<const Value> args) {
    Object* object = arg(args, 0).objectOrNull();
    int guard = 0;
    for (Object* o = object ? object->proto() : nullptr; o && guard < 256; o = o->proto(), ++guard)
        if (o == self) return true;
    return false;
}

Value addProperty(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.size() < 2) return false;
    const QString name = activation.toString(args[0]);
    Object* getter = args[1].objectOrNull();
    Object* setter = arg(args, 2).objectOrNull();
    if (name.isEmpty() || !getter || !getter->asFunction()) return false;
    if (setter && !setter->asFunction()) setter = nullptr;
    Property* property = self->own().find(name, activation.caseSensitive());
    // A value the property held stays with it: a watcher is shown it as the old value.
    if (!property) property = &self->own().add(name);
    property->getter = getter;
    property->setter = setter;
    return true;
}

Value watch(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.size() < 2) return false;
    Object* callback = args[1].objectOrNull();
    if (!callback || !callback->asFunction()) return false;
    self->ensureWatchers()[activation.toString(args[0])] = Object::Watch{callback, arg(args, 2)};
    return true;
}

Value unwatch(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self || args.empty() || !self->watchers()) return false;
    return self->watchers()->erase(activation.toString(args[0])) > 0;
}

Value registerClass(Activation& activation, Object*, std::span<const Value> args) {
    if (args.size() < 2) return false;
    const QString name = activation.toString(args[0]);
    Object* constructor = args[1].objectOrNull();
    auto& classes = activation.vm().registeredClasses;
    // null or undefined takes a registration back; anything else but a function is refused.
    if (constructor && constructor->asFunction())
        classes[name] = constructor;
    else if (args[1].isNull() || args[1].isUndefined())
        classes.erase(name);
    else
        return false;
    return true;
}

}  // namespace

AVM1_GLOBAL_CLASS(Object, 0) {
    Globals& g = vm.globals();
    ClassSetup object = defineClass(vm, QStringLiteral("Object"), &construct, &construct, g.objectProto);
    Object* proto = g.objectProto;
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    vm.defineMethod(proto, QStringLiteral("valueOf"), &valueOf);
    vm.defineMethod(proto, QStringLiteral("hasOwnProperty"), &hasOwnProperty, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("isPropertyEnumerable"), &isPropertyEnumerable, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("isPrototypeOf"), &isPrototypeOf, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("addProperty"), &addProperty, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("watch"), &watch, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("unwatch"), &unwatch, OnlySwf6Up);
    vm.defineMethod(object.constructor, QStringLiteral("registerClass"), &registerClass);
}

}  // namespace swf::avm1
