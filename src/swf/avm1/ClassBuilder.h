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

// The i-th argument, undefined when there are fewer.
inline Value arg(std::span<const Value> args, std::size_t i) { return i < args.size() ? args[i] : Value(); }

}  // namespace swf::avm1
