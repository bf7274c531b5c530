// Function: Function.prototype.call and apply.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

namespace swf::avm1 {
namespace {

Value construct(Activation& activation, Object*, std::span<const Value>) { return activation.vm().newObject(); }

Value call(Activation& activation, Object* self, std::span<const Value> args) {
    Object* thisObject = activation.toObject(arg(args, 0));
    return activation.call(Value(self), thisObject, args.empty() ? args : args.subspan(1));
}

Value apply(Activation& activation, Object* self, std::span<const Value> args) {
    Object* thisObject = activation.toObject(arg(args, 0));
    std::vector<Value> list;
    if (auto* array = dynamic_cast<ArrayObject*>(arg(args, 1).objectOrNull())) list = array->elements;
    return activation.call(Value(self), thisObject, list);
}

}  // namespace

AVM1_GLOBAL_CLASS(Function, 0) {
    Globals& g = vm.globals();
    defineClass(vm, QStringLiteral("Function"), &construct, &construct, g.functionProto);
    vm.defineMethod(g.functionProto, QStringLiteral("call"), &call, OnlySwf6Up);
    vm.defineMethod(g.functionProto, QStringLiteral("apply"), &apply, OnlySwf6Up);
}

}  // namespace swf::avm1
