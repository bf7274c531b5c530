// flash.geom.Point: x and y as plain properties; the arithmetic converts them as scripts do.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/globals/GlobalClass.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// new Point() is the origin; with arguments, x and y are taken as given.
Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self) return Value();
    const bool origin = args.empty();
    activation.setMember(Value(self), QStringLiteral("x"), origin ? Value(0) : args[0]);
    activation.setMember(Value(self), QStringLiteral("y"), origin ? Value(0) : arg(args, 1));
    return Value();
}

double x(Activation& activation, const Value& point) { return numberMember(activation, point, "x"); }
double y(Activation& activation, const Value& point) { return numberMember(activation, point, "y"); }

Value add(Activation& activation, Object* self, std::span<const Value> args) {
    const Value other = arg(args, 0);
    return makePoint(activation, x(activation, Value(self)) + x(activation, other),
                     y(activation, Value(self)) + y(activation, other));
}

Value subtract(Activation& activation, Object* self, std::span<const Value> args) {
    const Value other = arg(args, 0);
    return makePoint(activation, x(activation, Value(self)) - x(activation, other),
                     y(activation, Value(self)) - y(activation, other));
}

Value equals(Activation& activation, Object* self, std::span<const Value> args) {
    const Value other = arg(args, 0);
    if (!other.isObject()) return false;
    return x(activation, Value(self)) == x(activation, other) && y(activation, Value(self)) == y(activation, other);
}

Value clone(Activation& activation, Object* self, std::span<const Value>) {
    return makePoint(activation, activation.getMember(Value(self), QStringLiteral("x")),
                     activation.getMember(Value(self), QStringLiteral("y")));
}

Value offset(Activation& activation, Object* self, std::span<const Value> args) {
    activation.setMember(Value(self), QStringLiteral("x"),
                         x(activation, Value(self)) + activation.toNumber(arg(args, 0)));
    activation.setMember(Value(self), QStringLiteral("y"),
                         y(activation, Value(self)) + activation.toNumber(arg(args, 1)));
    return Value();
}

Value length(Activation& activation, Object* self, std::span<const Value>) {
    return std::hypot(x(activation, Value(self)), y(activation, Value(self)));
}

// Scales the point to the given length; a point whose coordinates are not both numbers, or
// that has no length, stays as it is.
Value normalize(Activation& activation, Object* self, std::span<const Value> args) {
    const Value px = activation.getMember(Value(self), QStringLiteral("x"));
    const Value py = activation.getMember(Value(self), QStringLiteral("y"));
    if (!px.isNumber() || !py.isNumber()) return Value();
    const double current = std::hypot(px.asNumber(), py.asNumber());
    if (!(current > 0)) return Value();
    const double factor = activation.toNumber(arg(args, 0)) / current;
    activation.setMember(Value(self), QStringLiteral("x"), px.asNumber() * factor);
    activation.setMember(Value(self), QStringLiteral("y"), py.asNumber() * factor);
    return Value();
}

Value toString(Activation& activation, Object* self, std::span<const Value>) {
    return QStringLiteral("(x=%1, y=%2)")
        .arg(activation.toString(activation.getMember(Value(self), QStringLiteral("x"))),
             activation.toString(activation.getMember(Value(self), QStringLiteral("y"))));
}

// Point.distance(a, b) is a.subtract(b).length: objects without subtract have none.
Value distance(Activation& activation, Object*, std::span<const Value> args) {
    const Value other[] = {arg(args, 1)};
    const Value difference = activation.callMethod(arg(args, 0), QStringLiteral("subtract"), other);
    return difference.isObject() ? activation.getMember(difference, QStringLiteral("length")) : Value();
}

// The point at `f` between b (f = 0) and a (f = 1).
Value interpolate(Activation& activation, Object*, std::span<const Value> args) {
    const Value a = arg(args, 0);
    const Value b = arg(args, 1);
    const double f = activation.toNumber(arg(args, 2));
    return makePoint(activation, x(activation, b) + f * (x(activation, a) - x(activation, b)),
                     y(activation, b) + f * (y(activation, a) - y(activation, b)));
}

Value polar(Activation& activation, Object*, std::span<const Value> args) {
    const double radius = activation.toNumber(arg(args, 0));
    const double angle = activation.toNumber(arg(args, 1));
    return makePoint(activation, radius * std::cos(angle), radius * std::sin(angle));
}

}  // namespace

AVM1_GLOBAL_CLASS(Point, 11) {
    ClassSetup point = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.geom")), QStringLiteral("Point"),
                                           &construct, &construct);
    Object* proto = point.prototype;
    vm.defineMethod(proto, QStringLiteral("add"), &add);
    vm.defineMethod(proto, QStringLiteral("subtract"), &subtract);
    vm.defineMethod(proto, QStringLiteral("equals"), &equals);
    vm.defineMethod(proto, QStringLiteral("clone"), &clone);
    vm.defineMethod(proto, QStringLiteral("offset"), &offset);
    vm.defineMethod(proto, QStringLiteral("normalize"), &normalize);
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    defineAccessor(vm, proto, QStringLiteral("length"), &length, nullptr, DontEnum);
    vm.defineMethod(point.constructor, QStringLiteral("distance"), &distance);
    vm.defineMethod(point.constructor, QStringLiteral("interpolate"), &interpolate);
    vm.defineMethod(point.constructor, QStringLiteral("polar"), &polar);
}

}  // namespace swf::avm1
