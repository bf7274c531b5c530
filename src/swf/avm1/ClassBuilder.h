// Small helpers the class files share: making a class (constructor + prototype) on the global
// object, and reading arguments.
#pragma once

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/FunctionObject.h"
#include "swf/avm1/object/Object.h"

#include <span>

namespace swf::avm1 {

struct ClassSetup {
    FunctionObject* constructor = nullptr;
    Object* prototype = nullptr;
};

// A class `name` on _global (or on `owner`, a package such as flash.geom): its constructor and
// its prototype (made on Object.prototype unless given), linked by `prototype` and `constructor`,
// and listed in Globals::prototypes.
ClassSetup defineClass(Interpreter& vm, const QString& name, NativeCall call, NativeCall construct = nullptr,
                       Object* prototype = nullptr, Object* owner = nullptr);

// The object of a dotted package name on _global ("flash.geom"), made on first use.
Object* packageObject(Interpreter& vm, const QString& path);

// The i-th argument, undefined when there are fewer.
inline Value arg(std::span<const Value> args, std::size_t i) { return i < args.size() ? args[i] : Value(); }

}  // namespace swf::avm1

namespace swf::avm1 {

// A property answered by native functions (as addProperty makes them): `setter` may be null for a
// read-only one. DontEnum unless other flags are given.
void defineAccessor(Interpreter& vm, Object* owner, const QString& name, NativeCall getter, NativeCall setter,
                    std::uint32_t flags = DontEnum);

}  // namespace swf::avm1
