// flash.geom.ColorTransform: multipliers and offsets answered by properties of the prototype,
// which the player lists in for..in like the methods; rgb reads and sets a tint.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ColorTransformObject.h"

namespace swf::avm1 {
namespace {

constexpr const char* kNames[] = {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier",
                                  "redOffset",     "greenOffset",     "blueOffset",     "alphaOffset"};

ColorTransformObject* transformOf(Object* object) { return dynamic_cast<ColorTransformObject*>(object); }

Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    auto* transform = activation.vm().heap().make<ColorTransformObject>(instance ? instance->proto() : nullptr);
    for (std::size_t i = 0; i < args.size() && i < 8; ++i) transform->values[i] = activation.toNumber(args[i]);
    return transform;
}

Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

template <int Index>
Value get(Activation&, Object* self, std::span<const Value>) {
    ColorTransformObject* transform = transformOf(self);
    return transform ? Value(transform->values[Index]) : Value();
}

template <int Index>
Value set(Activation& activation, Object* self, std::span<const Value> args) {
    if (ColorTransformObject* transform = transformOf(self))
        transform->values[Index] = activation.toNumber(arg(args, 0));
    return Value();
}

Value rgb(Activation&, Object* self, std::span<const Value>) {
    ColorTransformObject* transform = transformOf(self);
    if (!transform) return Value();
    const auto& v = transform->values;
    return (toInt32(v[4]) << 16) | (toInt32(v[5]) << 8) | toInt32(v[6]);
}

// A tint: the colour replaces red, green and blue; alpha stays.
Value setRgb(Activation& activation, Object* self, std::span<const Value> args) {
    ColorTransformObject* transform = transformOf(self);
    if (!transform) return Value();
    const std::int32_t color = activation.toInt32(arg(args, 0));
    auto& v = transform->values;
    v[0] = v[1] = v[2] = 0;
    v[4] = (color >> 16) & 0xFF;
    v[5] = (color >> 8) & 0xFF;
    v[6] = color & 0xFF;
    return Value();
}

// this.concat(second): `second` applies first, then this transform.
Value concat(Activation&, Object* self, std::span<const Value> args) {
    ColorTransformObject* transform = transformOf(self);
    ColorTransformObject* second = transformOf(arg(args, 0).objectOrNull());
    if (!transform || !second) return Value();
    auto& v = transform->values;
    const auto& w = second->values;
    for (int i = 0; i < 4; ++i) {
        v[4 + i] += v[i] * w[4 + i];
        v[i] *= w[i];
    }
    return Value();
}

Value toString(Activation&, Object* self, std::span<const Value>) {
    ColorTransformObject* transform = transformOf(self);
    if (!transform) return Value();
    QStringList parts;
    for (int i = 0; i < 8; ++i)
        parts << QString::fromLatin1(kNames[i]) + QLatin1Char('=') + numberToString(transform->values[i]);
    return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

}  // namespace

AVM1_GLOBAL_CLASS(ColorTransform, 12) {
    ClassSetup setup = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.geom")),
                                           QStringLiteral("ColorTransform"), &call, &construct);
    Object* proto = setup.prototype;
    // The order the player makes them in, which for..in shows newest first.
    defineAccessor(vm, proto, QStringLiteral("alphaMultiplier"), &get<3>, &set<3>, 0);
    defineAccessor(vm, proto, QStringLiteral("redMultiplier"), &get<0>, &set<0>, 0);
    defineAccessor(vm, proto, QStringLiteral("greenMultiplier"), &get<1>, &set<1>, 0);
    defineAccessor(vm, proto, QStringLiteral("blueMultiplier"), &get<2>, &set<2>, 0);
    defineAccessor(vm, proto, QStringLiteral("alphaOffset"), &get<7>, &set<7>, 0);
    defineAccessor(vm, proto, QStringLiteral("redOffset"), &get<4>, &set<4>, 0);
    defineAccessor(vm, proto, QStringLiteral("greenOffset"), &get<5>, &set<5>, 0);
    defineAccessor(vm, proto, QStringLiteral("blueOffset"), &get<6>, &set<6>, 0);
    defineAccessor(vm, proto, QStringLiteral("rgb"), &rgb, &setRgb, 0);
    proto->define(QStringLiteral("concat"), Value(vm.newNativeFunction(&concat)));
    proto->define(QStringLiteral("toString"), Value(vm.newNativeFunction(&toString)));
}

}  // namespace swf::avm1
