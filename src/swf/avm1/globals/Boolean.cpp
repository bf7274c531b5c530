// Boolean: the constructor, toString and valueOf.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/PrimitiveObject.h"

namespace swf::avm1 {
namespace {

bool booleanOf(Activation& activation, Object* object) {
    auto* primitive = dynamic_cast<PrimitiveObject*>(object);
    return primitive && activation.toBoolean(primitive->primitive);
}

Value call(Activation& activation, Object*, std::span<const Value> args) {
    return !args.empty() && activation.toBoolean(args[0]);
}

Value construct(Activation& activation, Object* object, std::span<const Value> args) {
    const bool value = !args.empty() && activation.toBoolean(args[0]);
    return activation.vm().heap().make<PrimitiveObject>(
        object ? object->proto() : activation.vm().globals().booleanProto, Value(value));
}

Value toString(Activation& activation, Object* object, std::span<const Value>) {
    return booleanOf(activation, object) ? QStringLiteral("true") : QStringLiteral("false");
}

Value valueOf(Activation& activation, Object* object, std::span<const Value>) { return booleanOf(activation, object); }

}  // namespace

AVM1_GLOBAL_CLASS(Boolean, 1) {
    Globals& g = vm.globals();
    g.booleanProto = vm.heap().make<PrimitiveObject>(g.objectProto, Value(false));
    ClassSetup boolean = defineClass(vm, QStringLiteral("Boolean"), &call, &construct, g.booleanProto);
    vm.defineMethod(boolean.prototype, QStringLiteral("toString"), &toString);
    vm.defineMethod(boolean.prototype, QStringLiteral("valueOf"), &valueOf);
}

}  // namespace swf::avm1
