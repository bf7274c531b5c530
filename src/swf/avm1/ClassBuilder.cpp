/*
 * Builds native classes on _global or inside package objects. Each class gets a constructor and a
 * prototype linked both ways and is registered by its short name in Globals::prototypes, so a
 * later class of the same short name replaces the entry. packageObject walks or creates the chain
 * of dotted package objects, and defineAccessor installs native getter and setter pairs.
 */
#include "swf/avm1/ClassBuilder.h"

namespace swf::avm1 {

ClassSetup definePackagedClass(Interpreter& vm, Object* package, const QString& name, NativeCall call,
                               NativeCall construct, Object* prototype) {
    return definePackagedClass(vm, package, name, vm.newNativeFunction(call, construct), prototype);
}

ClassSetup definePackagedClass(Interpreter& vm, Object* package, const QString& name, FunctionObject* constructor,
                               Object* prototype) {
    Globals& g = vm.globals();
    // Without a given prototype, the class gets a fresh object from newObject.
    if (!prototype) prototype = vm.newObject();
    // Both links are hidden from for..in and cannot be deleted by scripts.
    constructor->define(QStringLiteral("prototype"), Value(prototype), DontEnum | DontDelete);
    prototype->define(QStringLiteral("constructor"), Value(constructor), DontEnum | DontDelete);
    package->define(name, Value(constructor), DontEnum);
    // flash.filters.BlurFilter is listed as "BlurFilter"; two packages with the same class name
    // leave only the last one here.
    g.prototypes[name] = prototype;
    return {constructor, prototype};
}

ClassSetup defineClass(Interpreter& vm, const QString& name, NativeCall call, NativeCall construct, Object* prototype) {
    return definePackagedClass(vm, vm.globals().global, name, call, construct, prototype);
}

Object* packageObject(Interpreter& vm, const QString& dottedName) {
    Object* package = vm.globals().global;
    // For "flash.filters", `flash` is found or made on _global and made visible only to SWF 8 and
    // up; `filters` is then found or made inside it. A part whose current value is not an object
    // gets a new object defined under its name.
    for (const QString& part : dottedName.split(QLatin1Char('.'))) {
        const Property* existing = package->own().find(part, true);
        Object* next = existing ? existing->value.objectOrNull() : nullptr;
        if (!next) {
            next = vm.newObject();
            // The packages came with SWF 8; older movies see no `flash` on _global.
            const bool topLevel = package == vm.globals().global;
            package->define(part, Value(next), topLevel ? DontEnum | OnlySwf8Up : DontEnum);
        }
        package = next;
    }
    return package;
}

void defineAccessor(Interpreter& vm, Object* owner, const QString& name, NativeCall getter, NativeCall setter,
                    std::uint32_t flags) {
    // An existing own property is reused. Its stored value is cleared so that only the accessor
    // answers, and its flags are replaced, not merged.
    Property* property = owner->own().find(name, true);
    if (!property) property = &owner->own().add(name);
    property->value = Value();
    property->getter = vm.newNativeFunction(getter);
    property->setter = setter ? vm.newNativeFunction(setter) : nullptr;
    property->flags = flags;
}

}  // namespace swf::avm1
