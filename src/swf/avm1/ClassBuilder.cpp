#include "swf/avm1/ClassBuilder.h"

namespace swf::avm1 {

ClassSetup defineClass(Interpreter& vm, const QString& name, NativeCall call, NativeCall construct, Object* prototype,
                       Object* owner) {
    Globals& g = vm.globals();
    if (!prototype) prototype = vm.newObject();
    FunctionObject* constructor = vm.newNativeFunction(call, construct);
    constructor->define(QStringLiteral("prototype"), Value(prototype), DontEnum | DontDelete);
    prototype->define(QStringLiteral("constructor"), Value(constructor), DontEnum | DontDelete);
    (owner ? owner : g.global)->define(name, Value(constructor), DontEnum);
    g.prototypes[name] = prototype;
    return {constructor, prototype};
}

}  // namespace swf::avm1

namespace swf::avm1 {

void defineAccessor(Interpreter& vm, Object* owner, const QString& name, NativeCall getter, NativeCall setter,
                    std::uint32_t flags) {
    Property* property = owner->own().find(name, true);
    if (!property) property = &owner->own().add(name);
    property->value = Value();
    property->getter = vm.newNativeFunction(getter);
    property->setter = setter ? vm.newNativeFunction(setter) : nullptr;
    property->flags = flags;
}

}  // namespace swf::avm1

namespace swf::avm1 {

Object* packageObject(Interpreter& vm, const QString& path) {
    Object* at = vm.globals().global;
    for (const QString& part : path.split(QLatin1Char('.'))) {
        const Property* existing = at->own().find(part, true);
        Object* next = existing ? existing->value.objectOrNull() : nullptr;
        if (!next) {
            next = vm.newObject();
            at->define(part, Value(next), DontEnum);
        }
        at = next;
    }
    return at;
}

}  // namespace swf::avm1
