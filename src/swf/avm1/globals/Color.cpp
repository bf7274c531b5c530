// Color: the colour transform of a clip (or button) in the old form: setRGB/getRGB for a tint,
// setTransform/getTransform with percentages (ra, ga, ba, aa) and offsets (rb, gb, bb, ab).
// Values are kept as the display list keeps them (8.8 fixed point, 16 bits), so large ones wrap.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/DisplayObject.h"

namespace swf::avm1 {
namespace {

// The display object the Color's target names now (a clip, or a path to one).
DisplayObject* targetOf(Activation& activation, Object* self) {
    if (!self) return nullptr;
    const Value target = activation.getMember(Value(self), QStringLiteral("target"));
    Object* object = target.objectOrNull();
    if (!object && target.isString() && !target.asString().isEmpty())
        object = activation.resolveTarget(target.asString());
    auto* stage = dynamic_cast<StageObject*>(object);
    return stage ? stage->display() : nullptr;
}

std::int16_t wrap16(double value) { return static_cast<std::int16_t>(toInt32(value) & 0xFFFF); }

Value construct(Activation&, Object* self, std::span<const Value> args) {
    if (self) self->define(QStringLiteral("target"), arg(args, 0), DontEnum | DontDelete);
    return Value();
}

Value setRGB(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = targetOf(activation, self);
    if (!object || args.empty()) return Value();
    const std::int32_t rgb = activation.toInt32(args[0]);
    ColorTransform& ct = object->colorTransform;
    ct.rMult = ct.gMult = ct.bMult = 0;
    ct.rAdd = static_cast<std::int16_t>((rgb >> 16) & 0xFF);
    ct.gAdd = static_cast<std::int16_t>((rgb >> 8) & 0xFF);
    ct.bAdd = static_cast<std::int16_t>(rgb & 0xFF);
    object->transformedByScript = true;
    return Value();
}

Value getRGB(Activation& activation, Object* self, std::span<const Value>) {
    DisplayObject* object = targetOf(activation, self);
    if (!object) return Value();
    const ColorTransform& ct = object->colorTransform;
    return (ct.rAdd << 16) | (ct.gAdd << 8) | ct.bAdd;
}

struct Channel {
    const char* percent;
    const char* offset;
    std::int16_t ColorTransform::*mult;
    std::int16_t ColorTransform::*add;
};
constexpr Channel kChannels[] = {
    {"ra", "rb", &ColorTransform::rMult, &ColorTransform::rAdd},
    {"ga", "gb", &ColorTransform::gMult, &ColorTransform::gAdd},
    {"ba", "bb", &ColorTransform::bMult, &ColorTransform::bAdd},
    {"aa", "ab", &ColorTransform::aMult, &ColorTransform::aAdd},
};

// Only the object's own properties count: what a prototype offers is left alone.
Value setTransform(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = targetOf(activation, self);
    Object* values = arg(args, 0).objectOrNull();
    if (!object || !values) return Value();
    const auto own = [&](const char* name, auto apply) {
        const QString key = QString::fromLatin1(name);
        if (values->own().find(key, activation.caseSensitive()))
            apply(activation.toNumber(activation.getMember(Value(values), key)));
    };
    ColorTransform& ct = object->colorTransform;
    for (const Channel& channel : kChannels) {
        own(channel.percent, [&](double percent) { ct.*channel.mult = wrap16(percent * 256 / 100); });
        own(channel.offset, [&](double offset) { ct.*channel.add = wrap16(offset); });
    }
    object->transformedByScript = true;
    return Value();
}

Value getTransform(Activation& activation, Object* self, std::span<const Value>) {
    DisplayObject* object = targetOf(activation, self);
    if (!object) return Value();
    const ColorTransform& ct = object->colorTransform;
    Object* result = activation.vm().newObject();
    for (const Channel& channel : kChannels) {
        activation.setMember(Value(result), QString::fromLatin1(channel.percent),
                             Value(ct.*channel.mult * 100.0 / 256));
        activation.setMember(Value(result), QString::fromLatin1(channel.offset),
                             Value(static_cast<double>(ct.*channel.add)));
    }
    return result;
}

}  // namespace

AVM1_GLOBAL_CLASS(Color, 11) {
    ClassSetup color = defineClass(vm, QStringLiteral("Color"), &construct);
    vm.defineMethod(color.prototype, QStringLiteral("setRGB"), &setRGB);
    vm.defineMethod(color.prototype, QStringLiteral("getRGB"), &getRGB);
    vm.defineMethod(color.prototype, QStringLiteral("setTransform"), &setTransform);
    vm.defineMethod(color.prototype, QStringLiteral("getTransform"), &getTransform);
}

}  // namespace swf::avm1
