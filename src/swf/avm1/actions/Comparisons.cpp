#include "swf/avm1/actions/Comparisons.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/object/StageObject.h"

#include <cmath>

namespace swf::avm1 {
namespace {

bool isClip(const Value& value) { return value.isObject() && dynamic_cast<StageObject*>(value.asObject()); }

double numberForComparison(Activation& activation, const Value& primitive) {
    // A clip that reaches here is compared as a number, and is none.
    return primitive.isObject() ? std::nan("") : activation.toNumber(primitive);
}

// A reference to a clip is its target path: two clips that have the same path are equal.
bool sameClipPath(Object* a, Object* b) {
    auto* clipA = dynamic_cast<StageObject*>(a);
    auto* clipB = dynamic_cast<StageObject*>(b);
    const DisplayObject* displayA = clipA ? clipA->display() : nullptr;
    const DisplayObject* displayB = clipB ? clipB->display() : nullptr;
    return displayA && displayB && dotPath(*displayA) == dotPath(*displayB);
}

}  // namespace

bool strictlyEqual(const Value& a, const Value& b) {
    // The player takes NaN for equal to itself.
    if (a.isNumber() && b.isNumber())
        return a.asNumber() == b.asNumber() || (std::isnan(a.asNumber()) && std::isnan(b.asNumber()));
    if (a == b) return true;
    return a.isObject() && b.isObject() && sameClipPath(a.asObject(), b.asObject());
}

Value lessThan(Activation& activation, const Value& a, const Value& b) {
    // An object whose valueOf gives an object is less than nothing and nothing is less than it;
    // the player decides so as soon as it meets one, before converting the other side.
    const Value pa = activation.toPrimitive(a);
    if (pa.isObject() && !isClip(pa)) return Value(false);
    const Value pb = activation.toPrimitive(b);
    if (pb.isObject() && !isClip(pb)) return Value(false);
    if (pa.isString() && pb.isString()) return Value(pa.asString() < pb.asString());
    const double na = numberForComparison(activation, pa);
    const double nb = numberForComparison(activation, pb);
    if (std::isnan(na) || std::isnan(nb)) return Value();
    return Value(na < nb);
}

bool looselyEqual(Activation& activation, const Value& a, const Value& b) {
    if (a.type() == b.type()) {
        // SWF 5 compares two objects by their values: two Number objects of 1 are equal.
        if (a.isObject() && activation.swfVersion() < 6 && a.asObject() != b.asObject()) {
            const Value pa = activation.toPrimitive(a);
            const Value pb = activation.toPrimitive(b);
            if (pa.isObject() && pb.isObject()) return pa.asObject() == pb.asObject();
            return looselyEqual(activation, pa, pb);
        }
        return strictlyEqual(a, b);
    }
    if (a.isNullish() && b.isNullish()) return true;
    // An object meets anything else through its valueOf, null and undefined included: an
    // object without valueOf equals undefined.
    if (a.isObject() || b.isObject()) {
        const bool left = a.isObject();
        const Value primitive = activation.toPrimitive(left ? a : b);
        if (primitive.isObject()) return false;
        return left ? looselyEqual(activation, primitive, b) : looselyEqual(activation, a, primitive);
    }
    if (a.isNullish() || b.isNullish()) return false;
    if (a.isBoolean()) return looselyEqual(activation, Value(a.asBoolean() ? 1.0 : 0.0), b);
    if (b.isBoolean()) return looselyEqual(activation, a, Value(b.asBoolean() ? 1.0 : 0.0));
    // A number and a string: "NaN" is not equal to NaN.
    return activation.toNumber(a) == activation.toNumber(b);
}

}  // namespace swf::avm1
