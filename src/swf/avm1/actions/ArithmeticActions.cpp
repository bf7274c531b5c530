// Arithmetic, comparisons, logic and conversions: the SWF 4 forms (numbers only) and the typed
// forms of SWF 5 on (Add2, Less2, Equals2...).
#include "swf/avm1/Activation.h"
#include "swf/avm1/actions/Actions.h"
#include "swf/avm1/actions/Comparisons.h"

#include <cmath>
#include <limits>

namespace swf::avm1::actions {
namespace {

// The two operands as numbers, the left one converted first (its valueOf runs first).
std::pair<double, double> numbers(Activation& activation) {
    const Value right = activation.pop();
    const Value left = activation.pop();
    const double a = activation.toNumber(left);
    return {a, activation.toNumber(right)};
}

template <typename Op>
Flow numeric(Activation& activation, Op op) {
    const auto [a, b] = numbers(activation);
    activation.push(Value(op(a, b)));
    return Flow::Next;
}

template <typename Op>
Flow bitwise(Activation& activation, Op op) {
    const auto [a, b] = numbers(activation);
    activation.push(Value(static_cast<double>(op(toInt32(a), toInt32(b)))));
    return Flow::Next;
}

}  // namespace

void pushBoolean(Activation& activation, bool value) {
    if (activation.swfVersion() < 5)
        activation.push(Value(value ? 1.0 : 0.0));
    else
        activation.push(Value(value));
}

Flow add(Activation& activation, const Action&, Control&) {
    return numeric(activation, [](double a, double b) { return a + b; });
}

Flow subtract(Activation& activation, const Action&, Control&) {
    return numeric(activation, [](double a, double b) { return a - b; });
}

Flow multiply(Activation& activation, const Action&, Control&) {
    return numeric(activation, [](double a, double b) { return a * b; });
}

Flow divide(Activation& activation, const Action&, Control&) {
    const auto [a, b] = numbers(activation);
    // SWF 4 players show division by zero as an error text.
    if (b == 0 && activation.swfVersion() < 5)
        activation.push(Value(QStringLiteral("#ERROR#")));
    else
        activation.push(Value(a / b));
    return Flow::Next;
}

Flow equals(Activation& activation, const Action&, Control&) {
    // Unlike the other operators, Equals converts its right operand first.
    const double b = activation.toNumber(activation.pop());
    const double a = activation.toNumber(activation.pop());
    pushBoolean(activation, a == b);
    return Flow::Next;
}

Flow less(Activation& activation, const Action&, Control&) {
    const auto [a, b] = numbers(activation);
    pushBoolean(activation, a < b);
    return Flow::Next;
}

Flow logicalAnd(Activation& activation, const Action&, Control&) {
    const bool b = activation.toBoolean(activation.pop());
    const bool a = activation.toBoolean(activation.pop());
    pushBoolean(activation, a && b);
    return Flow::Next;
}

Flow logicalOr(Activation& activation, const Action&, Control&) {
    const bool b = activation.toBoolean(activation.pop());
    const bool a = activation.toBoolean(activation.pop());
    pushBoolean(activation, a || b);
    return Flow::Next;
}

Flow logicalNot(Activation& activation, const Action&, Control&) {
    pushBoolean(activation, !activation.toBoolean(activation.pop()));
    return Flow::Next;
}

Flow add2(Activation& activation, const Action&, Control&) {
    const Value right = activation.pop();
    // A Date added to something gives its text.
    const Value a = activation.toPrimitive(activation.pop(), true);
    const Value b = activation.toPrimitive(right, true);
    if (a.isString() || b.isString())
        activation.push(Value(activation.toString(a) + activation.toString(b)));
    else
        activation.push(Value(activation.toNumber(a) + activation.toNumber(b)));
    return Flow::Next;
}

Flow less2(Activation& activation, const Action&, Control&) {
    const Value b = activation.pop();
    const Value a = activation.pop();
    activation.push(lessThan(activation, a, b));
    return Flow::Next;
}

Flow greater(Activation& activation, const Action&, Control&) {
    const Value b = activation.pop();
    const Value a = activation.pop();
    activation.push(lessThan(activation, b, a));
    return Flow::Next;
}

Flow equals2(Activation& activation, const Action&, Control&) {
    const Value b = activation.pop();
    const Value a = activation.pop();
    activation.push(Value(looselyEqual(activation, a, b)));
    return Flow::Next;
}

Flow strictEquals(Activation& activation, const Action&, Control&) {
    const Value b = activation.pop();
    const Value a = activation.pop();
    activation.push(Value(strictlyEqual(a, b)));
    return Flow::Next;
}

Flow modulo(Activation& activation, const Action&, Control&) {
    return numeric(activation, [](double a, double b) { return std::fmod(a, b); });
}

Flow increment(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.toNumber(activation.pop()) + 1));
    return Flow::Next;
}

Flow decrement(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.toNumber(activation.pop()) - 1));
    return Flow::Next;
}

Flow bitAnd(Activation& activation, const Action&, Control&) {
    return bitwise(activation, [](std::int32_t a, std::int32_t b) { return a & b; });
}

Flow bitOr(Activation& activation, const Action&, Control&) {
    return bitwise(activation, [](std::int32_t a, std::int32_t b) { return a | b; });
}

Flow bitXor(Activation& activation, const Action&, Control&) {
    return bitwise(activation, [](std::int32_t a, std::int32_t b) { return a ^ b; });
}

Flow bitLShift(Activation& activation, const Action&, Control&) {
    return bitwise(activation, [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << (b & 31));
    });
}

Flow bitRShift(Activation& activation, const Action&, Control&) {
    return bitwise(activation, [](std::int32_t a, std::int32_t b) { return a >> (b & 31); });
}

Flow bitURShift(Activation& activation, const Action&, Control&) {
    const auto [a, b] = numbers(activation);
    const std::uint32_t value = toUint32(a) >> (toInt32(b) & 31);
    activation.push(Value(static_cast<double>(value)));
    return Flow::Next;
}

Flow toInteger(Activation& activation, const Action&, Control&) {
    const double number = activation.toNumber(activation.pop());
    activation.push(Value(std::isnan(number) ? 0.0 : std::trunc(number)));
    return Flow::Next;
}

Flow toNumber(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.toNumber(activation.pop())));
    return Flow::Next;
}

Flow toString(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.toString(activation.pop())));
    return Flow::Next;
}

Flow typeOf(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.typeOf(activation.pop())));
    return Flow::Next;
}

}  // namespace swf::avm1::actions
