// Function: Function.prototype.call and apply.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

namespace swf::avm1 {
namespace {

// Function(x) gives x back; Function() a bare object, without even a prototype.
Value construct(Activation& activation, Object*, std::span<const Value> args) {
    if (!args.empty()) return args[0];
    return activation.vm().heap().make<Object>(nullptr);
}

// The `this` of call and apply: none without arguments, _global for undefined and null.
Object* thisFor(Activation& activation, std::span<const Value> args) {
    if (args.empty()) return nullptr;
    if (args[0].isNullish()) return activation.vm().globals().global;
    return activation.toObject(args[0]);
}

Value call(Activation& activation, Object* self, std::span<const Value> args) {
    return activation.call(Value(self), thisFor(activation, args), args.empty() ? args : args.subspan(1));
}

// apply(this, list): the list may be any object with a length, like an arguments object.
Value apply(Activation& activation, Object* self, std::span<const Value> args) {
    std::vector<Value> list;
    if (auto* array = dynamic_cast<ArrayObject*>(arg(args, 1).objectOrNull())) {
        list = array->values();
    } else if (Object* object = arg(args, 1).objectOrNull()) {
        const double length = activation.toNumber(activation.getMember(Value(object), QStringLiteral("length")));
        for (int i = 0; i < length && i < 0x10000; ++i)
            list.push_back(activation.getMember(Value(object), QString::number(i)));
    }
    return activation.call(Value(self), thisFor(activation, args), list);
}

}  // namespace

AVM1_GLOBAL_CLASS(Function, 0) {
    Globals& g = vm.globals();
    defineClass(vm, QStringLiteral("Function"), &construct, &construct, g.functionProto);
    vm.defineMethod(g.functionProto, QStringLiteral("call"), &call, OnlySwf6Up);
    vm.defineMethod(g.functionProto, QStringLiteral("apply"), &apply, OnlySwf6Up);
}

}  // namespace swf::avm1
