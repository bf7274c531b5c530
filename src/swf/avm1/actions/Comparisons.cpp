#include "swf/avm1/actions/Comparisons.h"

#include "swf/avm1/Activation.h"

#include <cmath>

namespace swf::avm1 {

Value lessThan(Activation& activation, const Value& a, const Value& b) {
    const Value pa = activation.toPrimitive(a);
    const Value pb = activation.toPrimitive(b);
    if (pa.isString() && pb.isString()) return Value(pa.asString() < pb.asString());
    const double na = activation.toNumber(pa);
    const double nb = activation.toNumber(pb);
    if (std::isnan(na) || std::isnan(nb)) return Value();
    return Value(na < nb);
}

bool looselyEqual(Activation& activation, const Value& a, const Value& b) {
    using T = Value::Type;
    if (a.type() == b.type()) {
        if (a.isNumber()) return a.asNumber() == b.asNumber();
        return a == b;
    }
    if (a.isNullish() && b.isNullish()) return true;
    if (a.isNullish() || b.isNullish()) return false;
    if (a.isNumber() && b.isString()) return a.asNumber() == activation.toNumber(b);
    if (a.isString() && b.isNumber()) return activation.toNumber(a) == b.asNumber();
    if (a.isBoolean()) return looselyEqual(activation, Value(a.asBoolean() ? 1.0 : 0.0), b);
    if (b.isBoolean()) return looselyEqual(activation, a, Value(b.asBoolean() ? 1.0 : 0.0));
    if (a.type() == T::Object && (b.isNumber() || b.isString())) {
        const Value primitive = activation.toPrimitive(a);
        return !primitive.isObject() && looselyEqual(activation, primitive, b);
    }
    if (b.type() == T::Object && (a.isNumber() || a.isString())) {
        const Value primitive = activation.toPrimitive(b);
        return !primitive.isObject() && looselyEqual(activation, a, primitive);
    }
    return false;
}

}  // namespace swf::avm1
