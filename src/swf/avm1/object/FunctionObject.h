// Functions: the player's own (native) and those a movie defines (DefineFunction 1 and 2).
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/format/Action.h"

#include <span>

namespace swf::avm1 {

class Scope;

class FunctionObject : public Object {
public:
    using Object::Object;
    QString typeOf() const override { return QStringLiteral("function"); }
    FunctionObject* asFunction() override { return this; }

    // Runs the function with `thisObject` (null for a call without one). A throw leaves as a
    // ScriptThrow exception.
    virtual Value call(Activation& caller, Object* thisObject, std::span<const Value> args) = 0;
    // `new`: makes the object and runs the function on it. The default makes a plain object whose
    // __proto__ is this function's `prototype`.
    virtual Value construct(Activation& caller, std::span<const Value> args);
    // The prototype object new instances get (this function's "prototype" property).
    Object* prototypeProperty(Activation& activation);
};

using NativeCall = Value (*)(Activation& activation, Object* thisObject, std::span<const Value> args);

class NativeFunction : public FunctionObject {
public:
    // `construct` answers `new`; without it, `new` makes a plain object and calls `call` on it.
    NativeFunction(Object* functionProto, NativeCall call, NativeCall construct = nullptr)
        : FunctionObject(functionProto), call_(call), construct_(construct) {}

    Value call(Activation& caller, Object* thisObject, std::span<const Value> args) override;
    Value construct(Activation& caller, std::span<const Value> args) override;
    NativeCall callPointer() const { return call_; }

private:
    NativeCall call_;
    NativeCall construct_;
};

class ScriptFunction : public FunctionObject {
public:
    ScriptFunction(Object* functionProto, std::shared_ptr<const FunctionArgs> definition, SharedActions block,
                   std::shared_ptr<const ConstantPoolArgs> constants, Scope* scope, Object* baseClip)
        : FunctionObject(functionProto),
          definition_(std::move(definition)),
          block_(std::move(block)),
          constants_(std::move(constants)),
          scope_(scope),
          baseClip_(baseClip) {}

    Value call(Activation& caller, Object* thisObject, std::span<const Value> args) override;
    void trace(Tracer& tracer) override;

    const FunctionArgs& definition() const { return *definition_; }
    const SharedActions& block() const { return block_; }
    const std::shared_ptr<const ConstantPoolArgs>& constants() const { return constants_; }
    Scope* scope() const { return scope_; }
    Object* baseClip() const { return baseClip_; }

private:
    std::shared_ptr<const FunctionArgs> definition_;
    SharedActions block_;
    std::shared_ptr<const ConstantPoolArgs> constants_;
    Scope* scope_;
    Object* baseClip_;  // the clip whose script defined the function: its timeline is `_root`'s level
};

}  // namespace swf::avm1
