// flash.geom.Matrix: a, b, c, d, tx and ty as plain properties. Operations read them as numbers
// and write the results back, so the object stays an ordinary one scripts may change.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/globals/GlobalClass.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// The order of these names is the order of Matrix's fields in store, of the constructor's
// arguments (argument i goes to kFields[i]), of clone's copying and of toString's output.
constexpr const char* kFields[] = {"a", "b", "c", "d", "tx", "ty"};

// Writes all six numbers back through setMember, one by one in kFields order, so each replaces
// whatever value the property held before. Every operation that changes the matrix ends here.
void store(Activation& activation, Object* self, const Matrix& m) {
    const double values[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    for (int i = 0; i < 6; ++i) activation.setMember(Value(self), QString::fromLatin1(kFields[i]), Value(values[i]));
}

// new Matrix() is the identity; with arguments the six values are taken as given.
Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    // A call without an object to set up does nothing.
    if (!self) return Value();
    // Any argument at all switches to the second form, so new Matrix(2) still sets all six
    // members, the last five from arg for indexes past the end.
    if (args.empty()) {
        store(activation, self, Matrix{});
        return Value();
    }
    // Arguments are stored as given, not converted to numbers; operations convert them later when
    // they read the matrix.
    for (std::size_t i = 0; i < 6; ++i)
        activation.setMember(Value(self), QString::fromLatin1(kFields[i]), arg(args, i));
    return Value();
}

// `m` followed by `then`: what applying m and then `then` to a point does.
Matrix followedBy(const Matrix& m, const Matrix& then) { return then * m; }

Value identity(Activation& activation, Object* self, std::span<const Value>) {
    store(activation, self, Matrix{});
    return Value();
}

// The copy gets this object's prototype (none when called without one). Each member is copied as
// its raw value, so a string in "a" stays a string.
Value clone(Activation& activation, Object* self, std::span<const Value>) {
    Object* copy = activation.vm().newObject(self ? self->proto() : nullptr);
    for (const char* field : kFields)
        activation.setMember(Value(copy), QString::fromLatin1(field),
                             activation.getMember(Value(self), QString::fromLatin1(field)));
    return copy;
}

Value concat(Activation& activation, Object* self, std::span<const Value> args) {
    // A non-object argument leaves this matrix unchanged.
    if (!arg(args, 0).isObject()) return Value();
    // This matrix is applied first, then the argument's. For example, a translation of tx = 10
    // concatenated with a scale of 2 gives tx = 20.
    store(activation, self, followedBy(matrixOf(activation, Value(self)), matrixOf(activation, args[0])));
    return Value();
}

Value scale(Activation& activation, Object* self, std::span<const Value> args) {
    const double sx = activation.toNumber(arg(args, 0));
    const double sy = activation.toNumber(arg(args, 1));
    // The scaling applies after the current transform, so the translation scales too: tx = 10 with
    // scale(2, 3) gives tx = 20, and ty = 5 gives ty = 15.
    store(activation, self, followedBy(matrixOf(activation, Value(self)), Matrix{sx, 0, 0, sy, 0, 0}));
    return Value();
}

Value rotate(Activation& activation, Object* self, std::span<const Value> args) {
    // The angle is in radians, as std::cos and std::sin take it.
    const double angle = activation.toNumber(arg(args, 0));
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // With a = cos, b = sin, c = -sin and d = cos, rotate(π/2) sends the point (1, 0) to (0, 1)
    // under transformPoint's formulas, and the translation turns as well.
    store(activation, self, followedBy(matrixOf(activation, Value(self)), Matrix{cos, sin, -sin, cos, 0, 0}));
    return Value();
}

Value translate(Activation& activation, Object* self, std::span<const Value> args) {
    Matrix m = matrixOf(activation, Value(self));
    // The offsets add straight to tx and ty, so they move the result in the outer coordinates,
    // unaffected by the scale or rotation.
    m.tx += activation.toNumber(arg(args, 0));
    m.ty += activation.toNumber(arg(args, 1));
    store(activation, self, m);
    return Value();
}

Value invert(Activation& activation, Object* self, std::span<const Value>) {
    const Matrix m = matrixOf(activation, Value(self));
    const double det = m.a * m.d - m.b * m.c;
    // A matrix with no inverse becomes the identity instead.
    if (det == 0) {
        store(activation, self, Matrix{});
        return Value();
    }
    // The linear part is the 2x2 inverse. The translation is the old one mapped through that
    // inverse and negated. For a = d = 2 and tx = 10, det = 4, so a = d = 0.5 and tx = -5.
    Matrix inverse{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    inverse.tx = -(inverse.a * m.tx + inverse.c * m.ty);
    inverse.ty = -(inverse.b * m.tx + inverse.d * m.ty);
    store(activation, self, inverse);
    return Value();
}

// An offset given as undefined counts as 0; the other values are converted as given.
double offsetArgument(Activation& activation, std::span<const Value> args, std::size_t i) {
    // Any other value goes through toNumber, so null is converted rather than treated like
    // undefined.
    return arg(args, i).isUndefined() ? 0 : activation.toNumber(args[i]);
}

// createBox(scaleX, scaleY, rotation, tx, ty)
Value createBox(Activation& activation, Object* self, std::span<const Value> args) {
    const double sx = activation.toNumber(arg(args, 0));
    const double sy = activation.toNumber(arg(args, 1));
    const double angle = activation.toNumber(arg(args, 2));
    // The scale factors and angle are converted as given, undefined included; only tx and ty get
    // the undefined-means-0 rule.
    store(activation, self,
          Matrix{sx * std::cos(angle), sy * std::sin(angle), -sx * std::sin(angle), sy * std::cos(angle),
                 offsetArgument(activation, args, 3), offsetArgument(activation, args, 4)});
    return Value();
}

// createGradientBox(width, height, rotation, tx, ty): the gradient square (1638.4 pixels across)
// fitted to the box.
Value createGradientBox(Activation& activation, Object* self, std::span<const Value> args) {
    const double width = activation.toNumber(arg(args, 0));
    const double height = activation.toNumber(arg(args, 1));
    // Unlike createBox, an undefined rotation counts as 0 here.
    const double angle = arg(args, 2).isUndefined() ? 0 : activation.toNumber(args[2]);
    // A box 1638.4 pixels wide gives a scale of 1. A width of 200 gives a ≈ 0.122.
    const double sx = width / 1638.4;
    const double sy = height / 1638.4;
    store(activation, self,
          Matrix{sx * std::cos(angle), sy * std::sin(angle), -sx * std::sin(angle), sy * std::cos(angle),
                 offsetArgument(activation, args, 3) + width / 2, offsetArgument(activation, args, 4) + height / 2});
    return Value();
}

Value transformPoint(Activation& activation, Object* self, std::span<const Value> args) {
    const Matrix m = matrixOf(activation, Value(self));
    const double x = numberMember(activation, arg(args, 0), "x");
    const double y = numberMember(activation, arg(args, 0), "y");
    // The point is read through numberMember, and a new point is returned; the argument object is
    // not changed.
    return makePoint(activation, m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

Value deltaTransformPoint(Activation& activation, Object* self, std::span<const Value> args) {
    const Matrix m = matrixOf(activation, Value(self));
    const double x = numberMember(activation, arg(args, 0), "x");
    const double y = numberMember(activation, arg(args, 0), "y");
    // The same mapping without tx and ty, so only scale, rotation and skew act on the point.
    return makePoint(activation, m.a * x + m.c * y, m.b * x + m.d * y);
}

Value toString(Activation& activation, Object* self, std::span<const Value>) {
    QStringList parts;
    for (const char* field : kFields)
        parts << QString::fromLatin1(field) + QLatin1Char('=') +
                     activation.toString(activation.getMember(Value(self), QString::fromLatin1(field)));
    // Each member is converted with the script's toString, so a matrix holding the numbers 1, 0,
    // 0, 1, 0, 0 prints "(a=1, b=0, c=0, d=1, tx=0, ty=0)".
    return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

}  // namespace

AVM1_GLOBAL_CLASS(Matrix, 12) {
    ClassSetup matrix = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.geom")),
                                            QStringLiteral("Matrix"), &construct, &construct);
    Object* proto = matrix.prototype;
    // All methods sit on the shared prototype and act on whatever object is `this`. They read and
    // write plain members, so they also work on any object that has them.
    vm.defineMethod(proto, QStringLiteral("identity"), &identity);
    vm.defineMethod(proto, QStringLiteral("clone"), &clone);
    vm.defineMethod(proto, QStringLiteral("concat"), &concat);
    vm.defineMethod(proto, QStringLiteral("scale"), &scale);
    vm.defineMethod(proto, QStringLiteral("rotate"), &rotate);
    vm.defineMethod(proto, QStringLiteral("translate"), &translate);
    vm.defineMethod(proto, QStringLiteral("invert"), &invert);
    vm.defineMethod(proto, QStringLiteral("createBox"), &createBox);
    vm.defineMethod(proto, QStringLiteral("createGradientBox"), &createGradientBox);
    vm.defineMethod(proto, QStringLiteral("transformPoint"), &transformPoint);
    vm.defineMethod(proto, QStringLiteral("deltaTransformPoint"), &deltaTransformPoint);
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
}

}  // namespace swf::avm1
