// Number: the constructor, toString with a radix, valueOf, and the constants.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/PrimitiveObject.h"

#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

double numberOf(Activation& activation, Object* object) {
    if (auto* primitive = dynamic_cast<PrimitiveObject*>(object)) return activation.toNumber(primitive->primitive);
    return std::numeric_limits<double>::quiet_NaN();
}

Value call(Activation& activation, Object*, std::span<const Value> args) {
    return args.empty() ? 0.0 : activation.toNumber(args[0]);
}

Value construct(Activation& activation, Object* object, std::span<const Value> args) {
    const double number = args.empty() ? 0.0 : activation.toNumber(args[0]);
    return activation.vm().heap().make<PrimitiveObject>(
        object ? object->proto() : activation.vm().globals().numberProto, Value(number));
}

Value toString(Activation& activation, Object* object, std::span<const Value> args) {
    const double number = numberOf(activation, object);
    const int radix = args.empty() || args[0].isUndefined() ? 10 : activation.toInt32(args[0]);
    return numberToString(number, radix);
}

Value valueOf(Activation& activation, Object* object, std::span<const Value>) { return numberOf(activation, object); }

}  // namespace

AVM1_GLOBAL_CLASS(Number, 1) {
    Globals& g = vm.globals();
    g.numberProto = vm.heap().make<PrimitiveObject>(g.objectProto, Value(0.0));
    ClassSetup number = defineClass(vm, QStringLiteral("Number"), &call, &construct, g.numberProto);
    vm.defineMethod(number.prototype, QStringLiteral("toString"), &toString);
    vm.defineMethod(number.prototype, QStringLiteral("valueOf"), &valueOf);
    constexpr auto constant = DontEnum | DontDelete | ReadOnly;
    Object* c = number.constructor;
    c->define(QStringLiteral("MAX_VALUE"), Value(std::numeric_limits<double>::max()), constant);
    c->define(QStringLiteral("MIN_VALUE"), Value(std::numeric_limits<double>::denorm_min()), constant);
    c->define(QStringLiteral("NaN"), Value(std::numeric_limits<double>::quiet_NaN()), constant);
    c->define(QStringLiteral("NEGATIVE_INFINITY"), Value(-std::numeric_limits<double>::infinity()), constant);
    c->define(QStringLiteral("POSITIVE_INFINITY"), Value(std::numeric_limits<double>::infinity()), constant);
}

}  // namespace swf::avm1
