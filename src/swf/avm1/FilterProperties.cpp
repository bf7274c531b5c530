#include "swf/avm1/FilterProperties.h"

#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/BitmapDataObject.h"

#include <cmath>
#include <limits>
#include <optional>
#include <numbers>
#include <vector>

namespace swf::avm1 {

namespace {

enum class Field {
    Distance,
    Angle,
    Color,
    Alpha,
    HighlightColor,
    HighlightAlpha,
    ShadowColor,
    ShadowAlpha,
    BlurX,
    BlurY,
    Strength,
    Quality,
    Inner,
    Knockout,
    HideObject,
    Type,
    Colors,
    Alphas,
    Ratios,
    ColorMatrix,
    MatrixX,
    MatrixY,
    Weights,
    Divisor,
    Bias,
    PreserveAlpha,
    Clamp,
    MapBitmap,
    MapPoint,
    ComponentX,
    ComponentY,
    ScaleX,
    ScaleY,
    Mode,
};

// Limits the player keeps its fields in.
constexpr double MaxBlur = 255;
constexpr double MaxStrength = 255;
constexpr int MaxQuality = 15;
constexpr int MaxConvolutionSide = 15;
constexpr double MaxDisplacementScale = 65535;

FilterObject* filterObject(Object* self) { return dynamic_cast<FilterObject*>(self); }

double clampNumber(double value, double low, double high) {
    if (std::isnan(value)) return low;
    return std::clamp(value, low, high);
}

std::uint32_t rgbOf(Activation& activation, const Value& value) {
    return toUint32(activation.toNumber(value)) & 0xFFFFFF;
}

// A single alpha keeps whole 1/255 steps, rounded down.
std::uint8_t alphaOf(Activation& activation, const Value& value) {
    const double alpha = clampNumber(activation.toNumber(value), 0, 1);
    return static_cast<std::uint8_t>(alpha * 255);
}

double alphaValue(std::uint8_t alpha) { return alpha / 255.0; }

// Elements of anything with a length: arrays, and also strings and objects that have one.
std::vector<Value> elementsOf(Activation& activation, const Value& value, int limit) {
    const double length = activation.toNumber(activation.getMember(value, QStringLiteral("length")));
    const int count = std::isfinite(length) ? static_cast<int>(std::clamp(length, 0.0, double(limit))) : 0;
    std::vector<Value> elements;
    elements.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) elements.push_back(activation.getMember(value, QString::number(i)));
    return elements;
}

Value numberArray(Activation& activation, const auto& numbers, int count) {
    std::vector<Value> values;
    for (int i = 0; i < count; ++i) values.push_back(Value(static_cast<double>(numbers[std::size_t(i)])));
    return Value(activation.vm().newArray(std::move(values)));
}

QString typeName(FilterType type) {
    switch (type) {
        case FilterType::Inner: return QStringLiteral("inner");
        case FilterType::Outer: return QStringLiteral("outer");
        case FilterType::Full: break;
    }
    return QStringLiteral("full");
}

QString modeName(DisplacementMode mode) {
    switch (mode) {
        case DisplacementMode::Clamp: return QStringLiteral("clamp");
        case DisplacementMode::Ignore: return QStringLiteral("ignore");
        case DisplacementMode::Color: return QStringLiteral("color");
        case DisplacementMode::Wrap: break;
    }
    return QStringLiteral("wrap");
}

bool isBitmapData(Activation& activation, Object* object) {
    Object* proto = activation.vm().globals().prototypes[QStringLiteral("BitmapData")];
    int guard = 0;
    for (Object* o = object ? object->proto() : nullptr; o && proto && guard < 256; o = o->proto(), ++guard)
        if (o == proto) return true;
    return false;
}

// A map point keeps (0, 0) unless the value has both coordinates. Both are converted even when
// the first conversion throws: a coordinate that threw, or is no integer, becomes the lowest
// integer, and the first throw goes on to the script once the point is stored.
void setMapPoint(Activation& activation, QPoint& point, const Value& value) {
    point = QPoint();
    if (!value.isObject()) return;
    std::optional<ScriptThrow> thrown;
    const auto coordinate = [&](const Value& member) {
        double number = std::numeric_limits<double>::quiet_NaN();
        try {
            number = activation.toNumber(member);
        } catch (ScriptThrow& error) {
            if (!thrown) thrown = std::move(error);
        }
        const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(number) : std::numeric_limits<int>::min();
    };
    const Value x = activation.getMember(value, QStringLiteral("x"));
    const Value y = activation.getMember(value, QStringLiteral("y"));
    const int px = coordinate(x);
    const int py = coordinate(y);
    if (!x.isUndefined() && !y.isUndefined()) point = QPoint(px, py);
    if (thrown) throw std::move(*thrown);
}

Value getField(Activation& activation, FilterObject& filter, Field field) {
    const FilterFields& f = filter.fields;
    switch (field) {
        case Field::Distance: return f.distance;
        case Field::Angle: return f.angle * 180 / std::numbers::pi;
        case Field::Color: return static_cast<double>(f.color);
        case Field::Alpha: return alphaValue(f.alpha);
        case Field::HighlightColor: return static_cast<double>(f.highlightColor);
        case Field::HighlightAlpha: return alphaValue(f.highlightAlpha);
        case Field::ShadowColor: return static_cast<double>(f.shadowColor);
        case Field::ShadowAlpha: return alphaValue(f.shadowAlpha);
        case Field::BlurX: return f.blurX;
        case Field::BlurY: return f.blurY;
        case Field::Strength: return f.strength;
        case Field::Quality: return f.quality;
        case Field::Inner: return f.inner;
        case Field::Knockout: return f.knockout;
        case Field::HideObject: return f.hideObject;
        case Field::Type: return typeName(f.type);
        case Field::Colors: return numberArray(activation, f.colors, f.count);
        case Field::Alphas: {
            std::vector<double> alphas;
            for (int i = 0; i < f.count; ++i) alphas.push_back(alphaValue(f.alphas[std::size_t(i)]));
            return numberArray(activation, alphas, f.count);
        }
        case Field::Ratios: return numberArray(activation, f.ratios, f.count);
        case Field::ColorMatrix: return numberArray(activation, f.matrix, 20);
        case Field::MatrixX: return f.matrixX;
        case Field::MatrixY: return f.matrixY;
        case Field::Weights: return numberArray(activation, f.weights, static_cast<int>(f.weights.size()));
        case Field::Divisor: return f.divisor;
        case Field::Bias: return f.bias;
        case Field::PreserveAlpha: return f.preserveAlpha;
        case Field::Clamp: return f.clamp;
        case Field::MapBitmap: return filter.mapBitmap ? Value(filter.mapBitmap) : Value();
        case Field::MapPoint: return newPoint(activation, f.mapPoint);
        case Field::ComponentX: return f.componentX;
        case Field::ComponentY: return f.componentY;
        case Field::ScaleX: return f.scaleX;
        case Field::ScaleY: return f.scaleY;
        case Field::Mode: return modeName(f.mode);
    }
    return Value();
}

// The convolution matrix keeps at least matrixX x matrixY weights; longer lists stay as set.
void fitWeights(FilterFields& f) {
    const std::size_t needed = std::size_t(f.matrixX) * std::size_t(f.matrixY);
    if (f.weights.size() < needed) f.weights.resize(needed, 0.0);
}

void setGradientField(Activation& activation, FilterFields& f, Field field, const Value& value) {
    if (value.isNullish()) return;
    if (field == Field::Colors) {
        const std::vector<Value> colors = elementsOf(activation, value, FilterFields::MaxGradientEntries);
        f.count = static_cast<int>(colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) f.colors[i] = rgbOf(activation, colors[i]);
        return;
    }
    if (field == Field::Alphas) {
        // Every shown entry is set; past the end of the list an alpha reads as opaque.
        for (int i = 0; i < f.count; ++i) {
            const double alpha = activation.toNumber(activation.getMember(value, QString::number(i)));
            f.alphas[std::size_t(i)] =
                std::isnan(alpha) ? 255 : static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
        }
        return;
    }
    // A shorter list of ratios shortens the gradient.
    const std::vector<Value> ratios = elementsOf(activation, value, f.count);
    f.count = static_cast<int>(ratios.size());
    for (std::size_t i = 0; i < ratios.size(); ++i)
        f.ratios[i] = static_cast<std::uint8_t>(clampNumber(std::trunc(activation.toNumber(ratios[i])), 0, 255));
}

void setField(Activation& activation, FilterObject& filter, Field field, const Value& value) {
    FilterFields& f = filter.fields;
    const auto number = [&] { return activation.toNumber(value); };
    switch (field) {
        case Field::Distance: f.distance = number(); return;
        case Field::Angle: f.angle = std::fmod(number(), 360.0) * std::numbers::pi / 180; return;
        case Field::Color: f.color = rgbOf(activation, value); return;
        case Field::Alpha: f.alpha = alphaOf(activation, value); return;
        case Field::HighlightColor: f.highlightColor = rgbOf(activation, value); return;
        case Field::HighlightAlpha: f.highlightAlpha = alphaOf(activation, value); return;
        case Field::ShadowColor: f.shadowColor = rgbOf(activation, value); return;
        case Field::ShadowAlpha: f.shadowAlpha = alphaOf(activation, value); return;
        case Field::BlurX: f.blurX = clampNumber(number(), 0, MaxBlur); return;
        case Field::BlurY: f.blurY = clampNumber(number(), 0, MaxBlur); return;
        case Field::Strength: f.strength = clampNumber(number(), 0, MaxStrength); return;
        case Field::Quality: f.quality = static_cast<int>(clampNumber(std::trunc(number()), 0, MaxQuality)); return;
        case Field::Inner: f.inner = activation.toBoolean(value); return;
        case Field::Knockout: f.knockout = activation.toBoolean(value); return;
        case Field::HideObject: f.hideObject = activation.toBoolean(value); return;
        case Field::Type: {
            const QString type = activation.toString(value);
            f.type = type == QLatin1String("inner")   ? FilterType::Inner
                     : type == QLatin1String("outer") ? FilterType::Outer
                                                      : FilterType::Full;
            return;
        }
        case Field::Colors:
        case Field::Alphas:
        case Field::Ratios: setGradientField(activation, f, field, value); return;
        case Field::ColorMatrix: {
            if (value.isNullish()) return;
            for (std::size_t i = 0; i < f.matrix.size(); ++i)
                f.matrix[i] = activation.toNumber(activation.getMember(value, QString::number(i)));
            return;
        }
        case Field::MatrixX:
            f.matrixX = static_cast<int>(clampNumber(std::trunc(number()), 0, MaxConvolutionSide));
            fitWeights(f);
            return;
        case Field::MatrixY:
            f.matrixY = static_cast<int>(clampNumber(std::trunc(number()), 0, MaxConvolutionSide));
            fitWeights(f);
            return;
        case Field::Weights: {
            if (value.isNullish()) return;
            f.weights.clear();
            for (const Value& weight : elementsOf(activation, value, 1 << 16))
                f.weights.push_back(activation.toNumber(weight));
            fitWeights(f);
            return;
        }
        case Field::Divisor: f.divisor = number(); return;
        case Field::Bias: f.bias = number(); return;
        case Field::PreserveAlpha: f.preserveAlpha = activation.toBoolean(value); return;
        case Field::Clamp: f.clamp = activation.toBoolean(value); return;
        case Field::MapBitmap:
            if (isBitmapData(activation, value.objectOrNull())) filter.mapBitmap = value.asObject();
            return;
        case Field::MapPoint: setMapPoint(activation, f.mapPoint, value); return;
        case Field::ComponentX: f.componentX = activation.toInt32(value); return;
        case Field::ComponentY: f.componentY = activation.toInt32(value); return;
        case Field::ScaleX: f.scaleX = clampNumber(number(), -MaxDisplacementScale, MaxDisplacementScale); return;
        case Field::ScaleY: f.scaleY = clampNumber(number(), -MaxDisplacementScale, MaxDisplacementScale); return;
        case Field::Mode: {
            const QString mode = activation.toString(value);
            f.mode = mode == QLatin1String("clamp")    ? DisplacementMode::Clamp
                     : mode == QLatin1String("ignore") ? DisplacementMode::Ignore
                     : mode == QLatin1String("color")  ? DisplacementMode::Color
                                                       : DisplacementMode::Wrap;
            return;
        }
    }
}

template <Field F>
Value getter(Activation& activation, Object* self, std::span<const Value>) {
    FilterObject* filter = filterObject(self);
    return filter ? getField(activation, *filter, F) : Value();
}

template <Field F>
Value setter(Activation& activation, Object* self, std::span<const Value> args) {
    if (FilterObject* filter = filterObject(self)) setField(activation, *filter, F, arg(args, 0));
    return Value();
}

struct Accessor {
    const char* name;
    Field field;
    NativeCall get;
    NativeCall set;
};

template <Field F>
constexpr Accessor access(const char* name) {
    return {name, F, &getter<F>, &setter<F>};
}

constexpr Accessor Distance = access<Field::Distance>("distance");
constexpr Accessor Angle = access<Field::Angle>("angle");
constexpr Accessor Color = access<Field::Color>("color");
constexpr Accessor Alpha = access<Field::Alpha>("alpha");
constexpr Accessor BlurX = access<Field::BlurX>("blurX");
constexpr Accessor BlurY = access<Field::BlurY>("blurY");
constexpr Accessor Strength = access<Field::Strength>("strength");
constexpr Accessor Quality = access<Field::Quality>("quality");
constexpr Accessor Inner = access<Field::Inner>("inner");
constexpr Accessor Knockout = access<Field::Knockout>("knockout");
constexpr Accessor Type = access<Field::Type>("type");
constexpr Accessor Colors = access<Field::Colors>("colors");
constexpr Accessor Alphas = access<Field::Alphas>("alphas");
constexpr Accessor Ratios = access<Field::Ratios>("ratios");

struct FilterClass {
    const char* name;
    FilterKind kind;
    std::vector<Accessor> properties;  // in the order the prototype has them
    std::vector<Accessor> arguments;   // in the order the constructor takes them
    FilterFields defaults;
};

FilterFields glowDefaults() {
    FilterFields f;
    f.color = 0xFF0000;
    f.blurX = f.blurY = 6;
    f.strength = 2;
    return f;
}

FilterFields transparentDefaults() {
    FilterFields f;
    f.alpha = 0;
    return f;
}

const std::vector<FilterClass>& filterClasses() {
    static const std::vector<FilterClass> classes = [] {
        const Accessor highlightColor = access<Field::HighlightColor>("highlightColor");
        const Accessor highlightAlpha = access<Field::HighlightAlpha>("highlightAlpha");
        const Accessor shadowColor = access<Field::ShadowColor>("shadowColor");
        const Accessor shadowAlpha = access<Field::ShadowAlpha>("shadowAlpha");
        const Accessor hideObject = access<Field::HideObject>("hideObject");
        const Accessor colorMatrix = access<Field::ColorMatrix>("matrix");
        const Accessor matrixX = access<Field::MatrixX>("matrixX");
        const Accessor matrixY = access<Field::MatrixY>("matrixY");
        const Accessor weights = access<Field::Weights>("matrix");
        const Accessor divisor = access<Field::Divisor>("divisor");
        const Accessor bias = access<Field::Bias>("bias");
        const Accessor preserveAlpha = access<Field::PreserveAlpha>("preserveAlpha");
        const Accessor clamp = access<Field::Clamp>("clamp");
        const Accessor mapBitmap = access<Field::MapBitmap>("mapBitmap");
        const Accessor mapPoint = access<Field::MapPoint>("mapPoint");
        const Accessor componentX = access<Field::ComponentX>("componentX");
        const Accessor componentY = access<Field::ComponentY>("componentY");
        const Accessor scaleX = access<Field::ScaleX>("scaleX");
        const Accessor scaleY = access<Field::ScaleY>("scaleY");
        const Accessor mode = access<Field::Mode>("mode");
        const std::vector<Accessor> gradientProperties{Distance, Angle,   Colors,   Alphas,   Ratios, BlurX,
                                                       BlurY,    Quality, Strength, Knockout, Type};
        const std::vector<Accessor> gradientArguments{Distance, Angle,    Colors,  Alphas, Ratios,  BlurX,
                                                      BlurY,    Strength, Quality, Type,   Knockout};
        return std::vector<FilterClass>{
            {"DropShadowFilter",
             FilterKind::DropShadow,
             {Distance, Angle, Color, Alpha, Quality, Inner, Knockout, BlurX, BlurY, Strength, hideObject},
             {Distance, Angle, Color, Alpha, BlurX, BlurY, Strength, Quality, Inner, Knockout, hideObject},
             {}},
            {"BlurFilter", FilterKind::Blur, {BlurX, BlurY, Quality}, {BlurX, BlurY, Quality}, {}},
            {"GlowFilter",
             FilterKind::Glow,
             {Color, Alpha, Quality, Inner, Knockout, BlurX, BlurY, Strength},
             {Color, Alpha, BlurX, BlurY, Strength, Quality, Inner, Knockout},
             glowDefaults()},
            {"BevelFilter",
             FilterKind::Bevel,
             {Distance, Angle, highlightColor, highlightAlpha, shadowColor, shadowAlpha, Quality, Strength, Knockout,
              BlurX, BlurY, Type},
             {Distance, Angle, highlightColor, highlightAlpha, shadowColor, shadowAlpha, BlurX, BlurY, Strength,
              Quality, Type, Knockout},
             {}},
            {"GradientGlowFilter", FilterKind::GradientGlow, gradientProperties, gradientArguments, {}},
            {"GradientBevelFilter", FilterKind::GradientBevel, gradientProperties, gradientArguments, {}},
            {"ColorMatrixFilter", FilterKind::ColorMatrix, {colorMatrix}, {colorMatrix}, {}},
            {"ConvolutionFilter",
             FilterKind::Convolution,
             {matrixX, matrixY, weights, divisor, bias, preserveAlpha, clamp, Color, Alpha},
             {matrixX, matrixY, weights, divisor, bias, preserveAlpha, clamp, Color, Alpha},
             transparentDefaults()},
            {"DisplacementMapFilter",
             FilterKind::DisplacementMap,
             {mapBitmap, mapPoint, componentX, componentY, scaleX, scaleY, mode, Color, Alpha},
             {mapBitmap, mapPoint, componentX, componentY, scaleX, scaleY, mode, Color, Alpha},
             transparentDefaults()},
        };
    }();
    return classes;
}

const FilterClass* classOf(FilterKind kind) {
    for (const FilterClass& c : filterClasses())
        if (c.kind == kind) return &c;
    return nullptr;
}

Object* prototypeOf(Interpreter& vm, FilterKind kind) {
    const FilterClass* c = classOf(kind);
    return vm.globals().prototypes[QString::fromLatin1(c ? c->name : "BitmapFilter")];
}

template <FilterKind K>
Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    const FilterClass* c = classOf(K);
    Object* proto = instance ? instance->proto() : prototypeOf(activation.vm(), K);
    auto* filter = activation.vm().heap().make<FilterObject>(proto, K, c ? c->defaults : FilterFields{});
    if (c)
        for (std::size_t i = 0; i < args.size() && i < c->arguments.size(); ++i)
            if (!args[i].isUndefined()) setField(activation, *filter, c->arguments[i].field, args[i]);
    return Value(filter);
}

NativeCall constructorOf(FilterKind kind) {
    switch (kind) {
        case FilterKind::DropShadow: return &construct<FilterKind::DropShadow>;
        case FilterKind::Blur: return &construct<FilterKind::Blur>;
        case FilterKind::Glow: return &construct<FilterKind::Glow>;
        case FilterKind::Bevel: return &construct<FilterKind::Bevel>;
        case FilterKind::GradientGlow: return &construct<FilterKind::GradientGlow>;
        case FilterKind::Convolution: return &construct<FilterKind::Convolution>;
        case FilterKind::ColorMatrix: return &construct<FilterKind::ColorMatrix>;
        case FilterKind::GradientBevel: return &construct<FilterKind::GradientBevel>;
        case FilterKind::DisplacementMap: return &construct<FilterKind::DisplacementMap>;
        case FilterKind::Base: break;
    }
    return &construct<FilterKind::Base>;
}

Value clone(Activation& activation, Object* self, std::span<const Value>) {
    FilterObject* filter = filterObject(self);
    if (!filter || filter->kind == FilterKind::Base) return Value();
    auto* copy = activation.vm().heap().make<FilterObject>(filter->proto(), filter->kind, filter->fields);
    copy->mapBitmap = filter->mapBitmap;
    return Value(copy);
}

}  // namespace

void installFilterClasses(Interpreter& vm) {
    Object* package = packageObject(vm, QStringLiteral("flash.filters"));
    const ClassSetup base = definePackagedClass(vm, package, QStringLiteral("BitmapFilter"),
                                                constructorOf(FilterKind::Base), constructorOf(FilterKind::Base));
    vm.defineMethod(base.prototype, QStringLiteral("clone"), &clone);
    for (const FilterClass& c : filterClasses()) {
        Object* proto = vm.newObject(base.prototype);
        definePackagedClass(vm, package, QString::fromLatin1(c.name), constructorOf(c.kind), constructorOf(c.kind),
                            proto);
        for (const Accessor& property : c.properties)
            defineAccessor(vm, proto, QString::fromLatin1(property.name), property.get, property.set);
        proto->define(QStringLiteral("clone"), Value(vm.newNativeFunction(&clone)));
    }
}

Object* newFilterObject(Activation& activation, const Filter& filter) {
    auto [kind, fields] = fromFilter(filter);
    Interpreter& vm = activation.vm();
    auto* object = vm.heap().make<FilterObject>(prototypeOf(vm, kind), kind, fields);
    // A displacement map read back from a display object is a new BitmapData over the same pixels.
    if (const auto* displacement = std::get_if<DisplacementMapFilter>(&filter); displacement && displacement->map)
        object->mapBitmap =
            vm.heap().make<BitmapDataObject>(vm.globals().prototypes[QStringLiteral("BitmapData")], displacement->map);
    return object;
}

std::optional<Filter> filterOf(const Value& value) {
    const auto* filter = dynamic_cast<const FilterObject*>(value.objectOrNull());
    return filter ? toFilter(*filter) : std::nullopt;
}

Value filterArray(Activation& activation, const FilterList& filters) {
    std::vector<Value> elements;
    for (const Filter& filter : filters) elements.push_back(Value(newFilterObject(activation, filter)));
    return Value(activation.vm().newArray(std::move(elements)));
}

FilterList filterListOf(Activation& activation, const Value& value) {
    FilterList filters;
    if (!value.isObject()) return filters;
    for (const Value& element : elementsOf(activation, value, 1 << 16))
        if (std::optional<Filter> filter = filterOf(element)) filters.push_back(std::move(*filter));
    return filters;
}

}  // namespace swf::avm1
