// Properties the player's classes keep on their prototypes as getter/setter pairs (TextField's
// text, TextFormat's size...), declared in tables: each entry names plain functions of the
// object, and the templates here turn them into the native functions the pair needs.
#pragma once

#include "swf/avm1/ClassBuilder.h"

namespace swf::avm1 {

using PropertyGetter = Value (*)(Activation& activation, Object* self);
using PropertySetter = void (*)(Activation& activation, Object* self, const Value& value);

template <PropertyGetter Get>
Value nativeGetter(Activation& activation, Object* self, std::span<const Value>) {
    return Get(activation, self);
}

template <PropertySetter Set>
Value nativeSetter(Activation& activation, Object* self, std::span<const Value> args) {
    Set(activation, self, arg(args, 0));
    return Value();
}

struct NativeProperty {
    const char16_t* name;
    NativeCall getter;
    NativeCall setter;  // null: assignments are ignored
    std::uint32_t flags = 0;
};

// Adds the getter/setter pairs of `properties` to `owner`, in the table's order.
inline void defineNativeProperties(Interpreter& vm, Object* owner, std::span<const NativeProperty> properties) {
    for (const NativeProperty& entry : properties) {
        Property& property = owner->own().add(QString::fromUtf16(entry.name));
        property.getter = vm.newNativeFunction(entry.getter);
        property.setter = entry.setter ? vm.newNativeFunction(entry.setter) : nullptr;
        property.flags = entry.flags;
    }
}

}  // namespace swf::avm1
