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

// A class `name` on _global: its constructor and its prototype (made on Object.prototype unless
// given), linked by `prototype` and `constructor`, and listed in Globals::prototypes.
ClassSetup defineClass(Interpreter& vm, const QString& name, NativeCall call, NativeCall construct = nullptr,
                       Object* prototype = nullptr);

// The object of a dotted package on _global ("flash.filters"), made where it is missing.
Object* packageObject(Interpreter& vm, const QString& dottedName);

// A class `name` inside a package object (flash.filters.BlurFilter), made as defineClass makes
// classes; `Globals::prototypes` lists it under its short name.
ClassSetup definePackagedClass(Interpreter& vm, Object* package, const QString& name, NativeCall call,
                               NativeCall construct = nullptr, Object* prototype = nullptr);
// The same with a constructor made by the caller (a class whose `new` may answer something other
// than the new object).
ClassSetup definePackagedClass(Interpreter& vm, Object* package, const QString& name, FunctionObject* constructor,
                               Object* prototype = nullptr);

// A getter/setter property (as addProperty makes) whose functions are native; no setter makes
// it read-only to scripts.
void defineAccessor(Interpreter& vm, Object* owner, const QString& name, NativeCall getter, NativeCall setter,
                    std::uint32_t flags = 0);

// The i-th argument, undefined when there are fewer.
inline Value arg(std::span<const Value> args, std::size_t i) { return i < args.size() ? args[i] : Value(); }

}  // namespace swf::avm1
