// What changes how a clip is drawn, as scripts set it: filters, blendMode, cacheAsBitmap,
// opaqueBackground, scrollRect and scale9Grid (getter/setter properties of MovieClip.prototype),
// and setMask.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/FilterProperties.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/DisplayObject.h"

#include <array>
#include <cmath>

namespace swf::avm1 {
namespace {

constexpr double TwipsPerPixel = 20;

// By the format's values: 1 normal ... 14 hard light.
constexpr std::array<const char*, 15> BlendModeNames{"normal",  "normal", "layer",      "multiply", "screen",
                                                     "lighten", "darken", "difference", "add",      "subtract",
                                                     "invert",  "alpha",  "erase",      "overlay",  "hardlight"};

Value getFilters(Activation& activation, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    return object ? filterArray(activation, object->filters) : Value();
}

Value setFilters(Activation& activation, Object* self, std::span<const Value> args) {
    if (DisplayObject* object = displayOf(self)) object->filters = filterListOf(activation, arg(args, 0));
    return Value();
}

Value getBlendMode(Activation&, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    if (!object) return Value();
    const std::size_t mode = object->blendMode < BlendModeNames.size() ? object->blendMode : 0;
    return QString::fromLatin1(BlendModeNames[mode]);
}

// Names as the getter gives them, or the format's numbers (taken modulo 256); anything else
// leaves the mode as it was.
Value setBlendMode(Activation&, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    if (!object) return Value();
    const Value value = arg(args, 0);
    if (value.isNullish()) {
        object->blendMode = 0;
    } else if (value.isNumber()) {
        const auto mode = static_cast<std::uint8_t>(toUint32(value.asNumber()));
        if (mode < BlendModeNames.size()) object->blendMode = mode;
    } else if (value.isString()) {
        for (std::size_t mode = 1; mode < BlendModeNames.size(); ++mode)
            if (value.asString() == QLatin1String(BlendModeNames[mode])) object->blendMode = std::uint8_t(mode);
    }
    return Value();
}

Value getCacheAsBitmap(Activation&, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    return object ? Value(object->cacheAsBitmap) : Value();
}

Value setCacheAsBitmap(Activation& activation, Object* self, std::span<const Value> args) {
    if (DisplayObject* object = displayOf(self)) object->cacheAsBitmap = activation.toBoolean(arg(args, 0));
    return Value();
}

Value getOpaqueBackground(Activation&, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    if (!object || !object->opaqueBackground) return Value();
    const Rgba& c = *object->opaqueBackground;
    return static_cast<double>(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
}

Value setOpaqueBackground(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    if (!object) return Value();
    const Value value = arg(args, 0);
    if (value.isNullish()) {
        object->opaqueBackground.reset();
        return Value();
    }
    const std::uint32_t rgb = toUint32(activation.toNumber(value));
    object->opaqueBackground = Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                    static_cast<std::uint8_t>(rgb), 255};
    return Value();
}

QRectF toPixels(const QRectF& twips) {
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

// A rectangle from a script, in twips; none for values that are no rectangle.
std::optional<QRectF> twipsOf(Activation& activation, const Value& value) {
    const std::optional<QRectF> pixels = rectangleOf(activation, value);
    if (!pixels || !std::isfinite(pixels->x()) || !std::isfinite(pixels->y()) || !std::isfinite(pixels->width()) ||
        !std::isfinite(pixels->height()))
        return std::nullopt;
    return QRectF(pixels->x() * TwipsPerPixel, pixels->y() * TwipsPerPixel, pixels->width() * TwipsPerPixel,
                  pixels->height() * TwipsPerPixel);
}

template <std::optional<QRectF> DisplayObject::*Field>
Value getRect(Activation& activation, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    if (!object || !(object->*Field)) return Value();
    return newRectangle(activation, toPixels(*(object->*Field)));
}

template <std::optional<QRectF> DisplayObject::*Field>
Value setRect(Activation& activation, Object* self, std::span<const Value> args) {
    if (DisplayObject* object = displayOf(self)) object->*Field = twipsOf(activation, arg(args, 0));
    return Value();
}

// The clip a path names ("a.b", "/a/b", "_level0:a", a number), where a colon parts clips as a
// dot does.
DisplayObject* namedClip(Activation& activation, QString path) {
    path.replace(QLatin1Char(':'), QLatin1Char('.'));
    if (DisplayObject* found = displayOf(activation.getVariable(path).objectOrNull())) return found;
    return displayOf(activation.resolveTarget(path));
}

// The mask is a display object, or a path (a number is one too) from the current target; null and
// undefined take the mask away. Anything that names no display object changes nothing and
// answers false; a call without an argument answers nothing.
Value setMask(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    if (!object || args.empty()) return Value();
    const Value& value = args[0];
    if (value.isNullish()) {
        object->setScriptMask(nullptr);
        return true;
    }
    DisplayObject* mask = value.isString() || value.isNumber() ? namedClip(activation, activation.toString(value))
                                                               : displayOf(value.objectOrNull());
    if (!mask) return false;
    object->setScriptMask(mask);
    return true;
}

}  // namespace

AVM1_GLOBAL_CLASS(MovieClipEffects, 3) {
    Object* proto = vm.globals().movieClipProto;
    const std::uint32_t flags = DontEnum | OnlySwf8Up;
    defineAccessor(vm, proto, QStringLiteral("filters"), &getFilters, &setFilters, flags);
    defineAccessor(vm, proto, QStringLiteral("blendMode"), &getBlendMode, &setBlendMode, flags);
    defineAccessor(vm, proto, QStringLiteral("cacheAsBitmap"), &getCacheAsBitmap, &setCacheAsBitmap, flags);
    defineAccessor(vm, proto, QStringLiteral("opaqueBackground"), &getOpaqueBackground, &setOpaqueBackground, flags);
    defineAccessor(vm, proto, QStringLiteral("scrollRect"), &getRect<&DisplayObject::scrollRect>,
                   &setRect<&DisplayObject::scrollRect>, flags);
    defineAccessor(vm, proto, QStringLiteral("scale9Grid"), &getRect<&DisplayObject::scale9Grid>,
                   &setRect<&DisplayObject::scale9Grid>, flags);
    vm.defineMethod(proto, QStringLiteral("setMask"), &setMask, OnlySwf6Up);
}

}  // namespace swf::avm1
