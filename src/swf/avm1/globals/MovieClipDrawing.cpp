// The drawing API of MovieClip: lineStyle, beginFill, beginGradientFill, moveTo, lineTo, curveTo,
// endFill, clear.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/MovieClip.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// Same rule as in the main MovieClip methods: only a StageObject with a clip gives a result.
MovieClip* clipOf(Object* object) {
    auto* stage = dynamic_cast<StageObject*>(object);
    return stage ? stage->clip() : nullptr;
}

// Pixels from a script to whole twips; values that are not numbers draw nothing.
std::optional<std::int32_t> twips(Activation& activation, const Value& value) {
    const double pixels = activation.toNumber(value);
    if (!std::isfinite(pixels)) return std::nullopt;
    // NaN and infinities draw nothing. Finite values are rounded to twips and clamped to ±2e9 to
    // fit in 32 bits: 10.03 pixels gives 201 twips, and 1e9 pixels gives 2e9.
    return static_cast<std::int32_t>(std::clamp(std::round(pixels * 20), -2.0e9, 2.0e9));
}

Rgba colorOf(Activation& activation, const Value& rgb, const Value& alpha) {
    // The number wraps to 32 bits. Red, green and blue are bits 16–23, 8–15 and 0–7, and the top
    // byte is dropped.
    const std::uint32_t value = toUint32(activation.toNumber(rgb));
    // Alpha is a percentage that defaults to 100 when undefined. NaN counts as 0, and the result
    // is clamped to 0–100 and truncated onto 0–255: 50 gives 127.
    double a = alpha.isUndefined() ? 100 : activation.toNumber(alpha);
    if (std::isnan(a)) a = 0;
    return Rgba{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(std::clamp(a, 0.0, 100.0) * 255 / 100)};
}

Value lineStyle(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip) return Value();
    // With no width, or an undefined one, the drawing stops using a line style.
    if (args.empty() || args[0].isUndefined()) {
        clip->ensureDrawing().lineStyle(std::nullopt);
        return Value();
    }
    LineStyle style;
    const double width = std::clamp(activation.toNumber(args[0]), 0.0, 255.0);
    // std::clamp passes NaN through, so NaN is caught here and turned into 0. Otherwise the width
    // becomes twips: 2.5 pixels is 50, and the clamp keeps 255 pixels (5100) within uint16.
    style.width = static_cast<std::uint16_t>(std::isnan(width) ? 0 : std::round(width * 20));
    style.color = colorOf(activation, arg(args, 1), arg(args, 2));
    style.pixelHinting = activation.toBoolean(arg(args, 3));
    const QString scale = args.size() > 4 ? activation.toString(args[4]) : QStringLiteral("normal");
    // "none" turns off both kinds of scaling and "horizontal" or "vertical" turns off one. Any
    // other text, "normal" included, leaves both on.
    style.noHScale = scale == QLatin1String("none") || scale == QLatin1String("horizontal");
    style.noVScale = scale == QLatin1String("none") || scale == QLatin1String("vertical");
    const QString caps = args.size() > 5 ? activation.toString(args[5]) : QString();
    // Only "none" and "square" change the caps, and only "miter" and "bevel" change the joints
    // below. Other text keeps LineStyle's own defaults.
    if (caps == QLatin1String("none")) style.startCap = style.endCap = CapStyle::None;
    if (caps == QLatin1String("square")) style.startCap = style.endCap = CapStyle::Square;
    const QString joints = args.size() > 6 ? activation.toString(args[6]) : QString();
    if (joints == QLatin1String("miter")) style.join = JoinStyle::Miter;
    if (joints == QLatin1String("bevel")) style.join = JoinStyle::Bevel;
    // A miter limit is set only when given, clamped to 1–255.
    if (args.size() > 7) style.miterLimit = std::clamp(activation.toNumber(args[7]), 1.0, 255.0);
    clip->ensureDrawing().lineStyle(style);
    return Value();
}

Value beginFill(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip) return Value();
    // With no colour, or an undefined one, the drawing stops using a fill.
    if (args.empty() || args[0].isUndefined()) {
        clip->ensureDrawing().beginFill(std::nullopt);
        return Value();
    }
    FillStyle style;
    style.color = colorOf(activation, args[0], arg(args, 1));
    clip->ensureDrawing().beginFill(style);
    return Value();
}

std::vector<double> numbers(Activation& activation, const Value& value) {
    std::vector<double> out;
    // Only an ArrayObject yields numbers. Anything else gives an empty list, which makes
    // beginGradientFill draw nothing.
    if (auto* array = dynamic_cast<ArrayObject*>(value.objectOrNull()))
        for (const Value& item : array->values()) out.push_back(activation.toNumber(item));
    return out;
}

// The gradient's matrix: {a, b, d, e, g, h}, {matrixType: "box", x, y, w, h, r} or a Matrix.
Matrix gradientMatrix(Activation& activation, const Value& value) {
    // Every member is read through getMember and converted with toNumber.
    const auto member = [&](const char* name) {
        return activation.toNumber(activation.getMember(value, QString::fromLatin1(name)));
    };
    // The three forms are tried in order: a "box" matrixType first, then any object with a defined
    // tx, then the 3x3 form.
    if (activation.toString(activation.getMember(value, QStringLiteral("matrixType"))) == QLatin1String("box")) {
        const double w = member("w"), h = member("h"), r = member("r"), x = member("x"), y = member("y");
        // The gradient square is 32768 units wide; the box is w by h pixels.
        const double sx = w / 1638.4, sy = h / 1638.4;
        // Translation is in twips, at the box's centre. A box with w 200, h 100, r 0, x 0 and y 0
        // gives a ≈ 0.122, d ≈ 0.061, tx = 2000 and ty = 1000.
        return Matrix{sx * std::cos(r), sx * std::sin(r), -sy * std::sin(r),
                      sy * std::cos(r), (x + w / 2) * 20, (y + h / 2) * 20};
    }
    // A flash.geom.Matrix (as createGradientBox makes) maps the gradient's square of 1638.4
    // pixels, centred on 0, to pixels.
    if (!activation.getMember(value, QStringLiteral("tx")).isUndefined()) {
        const Matrix m = matrixOf(activation, value);
        // The scale and skew parts are kept as they are; only the translation is scaled from
        // pixels to twips.
        return Matrix{m.a, m.b, m.c, m.d, m.tx * 20, m.ty * 20};
    }
    // The 3x3 form [a b 0; d e 0; g h 1] maps the gradient's square from -1 to 1 to pixels.
    constexpr double unit = 20.0 / 16384;
    // The members d and e land in the c and d slots. a = 100, a square spanning 200 pixels, gives
    // 100 × 20 / 16384 ≈ 0.122, the same as a box 200 wide.
    return Matrix{member("a") * unit, member("b") * unit, member("d") * unit,
                  member("e") * unit, member("g") * 20,   member("h") * 20};
}

Value beginGradientFill(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip || args.size() < 5) return Value();
    const QString type = activation.toString(args[0]);
    const std::vector<double> colors = numbers(activation, args[1]);
    const std::vector<double> alphas = numbers(activation, args[2]);
    const std::vector<double> ratios = numbers(activation, args[3]);
    // The arrays are paired by index, and the shortest one sets the count, capped at 15. Colours
    // of 3, alphas of 2 and ratios of 4 give 2 stops.
    const std::size_t count = std::min({colors.size(), alphas.size(), ratios.size(), std::size_t{15}});
    // Any type other than "linear" or "radial", or no stops at all, leaves the fill unchanged.
    if (count == 0 || (type != QLatin1String("linear") && type != QLatin1String("radial"))) return Value();
    FillStyle style;
    style.type = type == QLatin1String("linear") ? FillType::LinearGradient : FillType::RadialGradient;
    style.matrix = gradientMatrix(activation, args[4]);
    for (std::size_t i = 0; i < count; ++i)
        style.gradient.records.push_back(GradientRecord{static_cast<std::uint8_t>(std::clamp(ratios[i], 0.0, 255.0)),
                                                        colorOf(activation, Value(colors[i]), Value(alphas[i]))});
    // Without "reflect" or "repeat", the gradient keeps its default spread.
    const QString spread = args.size() > 5 ? activation.toString(args[5]) : QString();
    if (spread == QLatin1String("reflect")) style.gradient.spread = SpreadMode::Reflect;
    if (spread == QLatin1String("repeat")) style.gradient.spread = SpreadMode::Repeat;
    if (args.size() > 6 && activation.toString(args[6]) == QLatin1String("linearRGB"))
        style.gradient.interpolation = InterpolationMode::LinearRgb;
    if (args.size() > 7) {
        style.gradient.focalPoint = std::clamp(activation.toNumber(args[7]), -1.0, 1.0);
        // A nonzero focal point turns a radial fill into a focal one. A linear fill keeps its type
        // even though the value is stored.
        if (style.type == FillType::RadialGradient && style.gradient.focalPoint != 0)
            style.type = FillType::FocalRadialGradient;
    }
    clip->ensureDrawing().beginFill(style);
    return Value();
}

Value endFill(Activation&, Object* self, std::span<const Value>) {
    if (MovieClip* clip = clipOf(self)) clip->ensureDrawing().endFill();
    return Value();
}

Value moveTo(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    // The coordinates are converted before the clip is checked, so their conversion runs even for
    // an object that is not a clip. A coordinate that does not convert skips the move.
    const auto x = twips(activation, arg(args, 0));
    const auto y = twips(activation, arg(args, 1));
    if (clip && x && y) clip->ensureDrawing().moveTo(*x, *y);
    return Value();
}

Value lineTo(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    const auto x = twips(activation, arg(args, 0));
    const auto y = twips(activation, arg(args, 1));
    if (clip && x && y) clip->ensureDrawing().lineTo(*x, *y);
    return Value();
}

Value curveTo(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    const auto cx = twips(activation, arg(args, 0));
    const auto cy = twips(activation, arg(args, 1));
    const auto x = twips(activation, arg(args, 2));
    const auto y = twips(activation, arg(args, 3));
    // The control point comes first, then the anchor. All four values must be finite, or nothing
    // is drawn.
    if (clip && cx && cy && x && y) clip->ensureDrawing().curveTo(*cx, *cy, *x, *y);
    return Value();
}

Value clear(Activation&, Object* self, std::span<const Value>) {
    // clearDrawing is used here, unlike the other methods, which go through ensureDrawing.
    if (MovieClip* clip = clipOf(self)) clip->clearDrawing();
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(MovieClipDrawing, 3) {
    // The methods are added to the prototype that the MovieClip setup stored in the globals, so
    // that setup has to have run first.
    Object* proto = vm.globals().movieClipProto;
    vm.defineMethod(proto, QStringLiteral("lineStyle"), &lineStyle, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("beginFill"), &beginFill, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("beginGradientFill"), &beginGradientFill, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("endFill"), &endFill, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("moveTo"), &moveTo, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("lineTo"), &lineTo, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("curveTo"), &curveTo, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("clear"), &clear, OnlySwf6Up);
}

}  // namespace swf::avm1
