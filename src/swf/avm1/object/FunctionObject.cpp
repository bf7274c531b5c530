#include "swf/avm1/object/FunctionObject.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/avm1/object/SuperObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <utility>

namespace swf::avm1 {

Object* FunctionObject::prototypeProperty(Activation& activation) {
    return activation.getMember(Value(this), QStringLiteral("prototype")).objectOrNull();
}

Value FunctionObject::construct(Activation& caller, std::span<const Value> args) {
    Object* instance = caller.vm().newObject(prototypeProperty(caller));
    // The constructor the instance was made by, hidden from for..in as the player hides it.
    instance->define(QStringLiteral("__constructor__"), Value(this), DontEnum);
    if (caller.swfVersion() < 7) instance->define(QStringLiteral("constructor"), Value(this), DontEnum);
    caller.vm().callHome = instance->proto();
    const Value result = call(caller, instance, args);
    return result.isObject() ? result : Value(instance);
}

Value NativeFunction::call(Activation& caller, Object* thisObject, std::span<const Value> args) {
    caller.vm().countStep();
    caller.vm().callHome = nullptr;
    return call_(caller, thisObject, args);
}

Value NativeFunction::construct(Activation& caller, std::span<const Value> args) {
    if (!construct_) return FunctionObject::construct(caller, args);
    Object* instance = caller.vm().newObject(prototypeProperty(caller));
    const Value result = construct_(caller, instance, args);
    return result.isObject() ? result : Value(instance);
}

namespace {

// For a call that did not say where it found the function: the prototype `this` has it on.
Object* homeOf(Activation& activation, Object* thisObject, FunctionObject* callee) {
    Object* ownPrototype = callee->prototypeProperty(activation);
    int guard = 0;
    for (Object* o = thisObject ? thisObject->proto() : nullptr; o && guard < 256; o = o->proto(), ++guard) {
        if (o == ownPrototype) return o;
        for (const Property& property : o->own().inOrder())
            if (property.value.objectOrNull() == callee) return o;
    }
    return thisObject ? thisObject->proto() : nullptr;
}

// The clip a function's code acts on: in movies before SWF 6 the caller's; later the clip that
// defined the function while it is on the stage, else `this` when that is a clip on the stage,
// else the root.
StageObject* baseFor(Activation& caller, int swfVersion, Object* definer, Object* thisObject) {
    if (swfVersion < 6) return caller.target() ? caller.target() : caller.baseClip();
    auto* base = dynamic_cast<StageObject*>(definer);
    if (!base || base->display()) return base;
    if (auto* self = dynamic_cast<StageObject*>(thisObject); self && self->display()) return self;
    return caller.vm().objectFor(caller.vm().stage().root());
}

}  // namespace

Value ScriptFunction::call(Activation& caller, Object* thisObject, std::span<const Value> args) {
    Interpreter& vm = caller.vm();
    Object* home = std::exchange(vm.callHome, nullptr);
    if (caller.depth() + 1 >= Activation::kMaxDepth)
        throw ScriptAbort{QStringLiteral("256 levels of recursion were exceeded")};
    const FunctionArgs& def = *definition_;
    Object* locals = vm.heap().make<Object>(nullptr);
    Scope* scope = vm.heap().make<Scope>(Scope::Kind::Local, locals, scope_);
    StageObject* base = baseFor(caller, block_->swfVersion, baseClip_, thisObject);
    Activation activation(vm, block_, scope, thisObject, base, caller.depth() + 1);
    activation.setConstants(constants_);
    activation.setCaller(&caller);
    activation.callee = this;

    auto* arguments = vm.heap().make<ArrayObject>(vm.globals().arrayProto);
    arguments->assign({args.begin(), args.end()});
    arguments->define(QStringLiteral("callee"), Value(this), DontEnum);
    arguments->define(QStringLiteral("caller"), caller.callee ? Value(caller.callee) : Value(Null{}), DontEnum);
    activation.arguments = arguments;

    const auto makeSuper = [&]() -> Value {
        return Value(vm.heap().make<SuperObject>(thisObject, home ? home : homeOf(caller, thisObject, this)));
    };
    if (def.isFunction2) {
        activation.setRegisterCount(def.registerCount);
        if (def.flags & (FunctionArgs::PreloadThis | FunctionArgs::SuppressThis)) activation.hideThisName();
        // Preloads fill r1, r2... in this order; those past the function's registers are dropped,
        // and a clip without a parent preloads no _parent.
        std::size_t next = 1;
        const auto preload = [&](std::uint16_t flag, const Value& value) {
            if (!(def.flags & flag) || (value.isUndefined() && flag == FunctionArgs::PreloadParent)) return;
            if (next < activation.ownRegisterCount()) activation.setRegister(next, value);
            ++next;
        };
        preload(FunctionArgs::PreloadThis, thisObject ? Value(thisObject) : Value());
        preload(FunctionArgs::PreloadArguments, Value(arguments));
        if (def.flags & FunctionArgs::PreloadSuper) preload(FunctionArgs::PreloadSuper, makeSuper());
        preload(FunctionArgs::PreloadRoot, activation.getVariable(QStringLiteral("_root")));
        if (def.flags & FunctionArgs::PreloadParent)
            preload(FunctionArgs::PreloadParent, activation.getVariable(QStringLiteral("_parent")));
        preload(FunctionArgs::PreloadGlobal, Value(vm.globals().global));
        if (!(def.flags & (FunctionArgs::SuppressArguments | FunctionArgs::PreloadArguments)))
            locals->define(QStringLiteral("arguments"), Value(arguments));
        if (!(def.flags & (FunctionArgs::SuppressSuper | FunctionArgs::PreloadSuper)))
            locals->define(QStringLiteral("super"), makeSuper());
    } else {
        locals->define(QStringLiteral("arguments"), Value(arguments));
        locals->define(QStringLiteral("super"), makeSuper());
    }
    for (std::size_t i = 0; i < def.parameters.size(); ++i) {
        const Value value = i < args.size() ? args[i] : Value();
        const auto& parameter = def.parameters[i];
        if (def.isFunction2 && parameter.reg != 0 && parameter.reg < activation.ownRegisterCount())
            activation.setRegister(parameter.reg, value);
        else
            locals->define(parameter.name, value);
    }
    Value returned;
    const std::size_t stackBase = vm.stack().size();
    try {
        vm.run(activation, def.bodyStart, def.bodyEnd, returned);
    } catch (...) {
        vm.stack().resize(stackBase);
        throw;
    }
    vm.stack().resize(stackBase);
    return returned;
}

void ScriptFunction::trace(Tracer& tracer) {
    FunctionObject::trace(tracer);
    tracer.mark(scope_);
    tracer.mark(baseClip_);
}

Value SuperObject::call(Activation& caller, Object*, std::span<const Value> args) {
    // super(...) runs the constructor of the class above the one whose method is running.
    Value constructor;
    if (home_) constructor = caller.getMember(Value(home_), QStringLiteral("__constructor__"));
    if (!constructor.isObject() && home_ && home_->proto())
        constructor = caller.getMember(Value(home_->proto()), QStringLiteral("constructor"));
    // The constructor's own `super` starts one class further up.
    caller.vm().callHome = home_ ? home_->proto() : nullptr;
    return caller.call(constructor, this_, args);
}

void SuperObject::trace(Tracer& tracer) {
    FunctionObject::trace(tracer);
    tracer.mark(this_);
    tracer.mark(home_);
}

}  // namespace swf::avm1
