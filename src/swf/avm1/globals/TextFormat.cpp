// TextFormat: the character and paragraph format scripts read from fields and give to them.
// Each property converts what it is given as the player does (sizes and indents round to whole
// pixels, half to even; colours wrap to 32 bits); null and undefined unset it.
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/globals/NativeProperty.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/TextFormatObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"
#include "swf/text/FontLibrary.h"

#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

using text::TextFormat;

// Rounds half to even into 32 bits; what does not fit, NaN included, becomes the lowest integer.
double toWholePixels(double number) {
    if (!(number >= -2147483648.5 && number < 2147483647.5)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<double>(static_cast<std::int32_t>(std::nearbyint(number)));
}

TextFormat* formatOf(Object* self) {
    auto* object = dynamic_cast<TextFormatObject*>(self);
    return object ? &object->format : nullptr;
}

// A property of the format held in `Member`, read and written through conversions.
template <auto Member, auto Read, auto Write>
Value getProperty(Activation&, Object* self) {
    const TextFormat* format = formatOf(self);
    if (!format || !(format->*Member)) return format ? Value(Null{}) : Value();
    return Read(*(format->*Member));
}

template <auto Member, auto Read, auto Write>
void setProperty(Activation& activation, Object* self, const Value& value) {
    TextFormat* format = formatOf(self);
    if (!format) return;
    if (value.isNullish()) {
        (format->*Member).reset();
        return;
    }
    Write(activation, format->*Member, value);
}

Value readString(const QString& value) { return Value(value); }
void writeString(Activation& activation, std::optional<QString>& member, const Value& value) {
    member = activation.toString(value);
}

// Font names are kept to the player's 64 characters.
void writeFontName(Activation& activation, std::optional<QString>& member, const Value& value) {
    member = activation.toString(value).left(64);
}

Value readNumber(double value) { return Value(value); }
void writeWhole(Activation& activation, std::optional<double>& member, const Value& value) {
    member = toWholePixels(activation.toNumber(value));
}
// Margins are never negative.
void writeMargin(Activation& activation, std::optional<double>& member, const Value& value) {
    const double number = activation.toNumber(value);
    member = toWholePixels(number > 0 ? number : 0);
}
void writeNumber(Activation& activation, std::optional<double>& member, const Value& value) {
    member = activation.toNumber(value);
}

Value readBool(bool value) { return Value(value); }
void writeBool(Activation& activation, std::optional<bool>& member, const Value& value) {
    member = activation.toBoolean(value);
}

// A TextFormat keeps all 32 bits of the colour it is given; the top byte lives in the alpha,
// inverted, so that an ordinary 0xRRGGBB colour is opaque. Fields draw their colours opaque.
Value readColor(const Rgba& color) {
    const std::uint32_t top = 255u - color.a;
    return Value(static_cast<double>(top << 24 | std::uint32_t{color.r} << 16 | color.g << 8 | color.b));
}
void writeColor(Activation& activation, std::optional<Rgba>& member, const Value& value) {
    const std::uint32_t rgb = toUint32(activation.toNumber(value));
    member = Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(255 - (rgb >> 24))};
}

Value readAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Right: return QStringLiteral("right");
        case TextAlign::Center: return QStringLiteral("center");
        case TextAlign::Justify: return QStringLiteral("justify");
        case TextAlign::Left: break;
    }
    return QStringLiteral("left");
}
// Names other than the four leave the alignment as it was.
void writeAlign(Activation& activation, std::optional<TextAlign>& member, const Value& value) {
    const QString name = activation.toString(value).toLower();
    if (name == u"left") member = TextAlign::Left;
    if (name == u"right") member = TextAlign::Right;
    if (name == u"center") member = TextAlign::Center;
    if (name == u"justify") member = TextAlign::Justify;
}

Value readTabStops(const std::vector<double>&) { return Value(); }  // made in getTabStops
void writeTabStops(Activation& activation, std::optional<std::vector<double>>& member, const Value& value) {
    auto* array = dynamic_cast<ArrayObject*>(value.objectOrNull());
    if (!array) return;
    std::vector<double> stops;
    for (const Value& element : array->elements) stops.push_back(toWholePixels(activation.toNumber(element)));
    member = std::move(stops);
}

// Tab stops come out as a new array every time.
Value getTabStops(Activation& activation, Object* self) {
    const TextFormat* format = formatOf(self);
    if (!format) return Value();
    if (!format->tabStops) return Value(Null{});
    std::vector<Value> elements(format->tabStops->begin(), format->tabStops->end());
    return Value(activation.vm().newArray(std::move(elements)));
}

Value getDisplay(Activation&, Object* self) {
    auto* object = dynamic_cast<TextFormatObject*>(self);
    return object ? Value(object->display) : Value();
}

void setDisplay(Activation& activation, Object* self, const Value& value) {
    auto* object = dynamic_cast<TextFormatObject*>(self);
    if (!object) return;
    // Anything but the two other names (null included) is "block".
    const QString display = activation.toString(value);
    object->display = display == u"none" || display == u"inline" ? display : QStringLiteral("block");
}

template <auto Member, auto Read, auto Write>
constexpr NativeProperty formatProperty(const char16_t* name, std::uint32_t flags = 0) {
    return {name, &nativeGetter<getProperty<Member, Read, Write>>, &nativeSetter<setProperty<Member, Read, Write>>,
            flags};
}

// In the player's order; `kerning` is the one for..in does not list.
const NativeProperty kProperties[] = {
    formatProperty<&TextFormat::align, readAlign, writeAlign>(u"align"),
    formatProperty<&TextFormat::blockIndent, readNumber, writeWhole>(u"blockIndent"),
    formatProperty<&TextFormat::bold, readBool, writeBool>(u"bold"),
    formatProperty<&TextFormat::bullet, readBool, writeBool>(u"bullet"),
    formatProperty<&TextFormat::color, readColor, writeColor>(u"color"),
    {u"display", &nativeGetter<getDisplay>, &nativeSetter<setDisplay>, 0},
    formatProperty<&TextFormat::font, readString, writeFontName>(u"font"),
    formatProperty<&TextFormat::indent, readNumber, writeWhole>(u"indent"),
    formatProperty<&TextFormat::italic, readBool, writeBool>(u"italic"),
    formatProperty<&TextFormat::kerning, readBool, writeBool>(u"kerning", DontEnum),
    formatProperty<&TextFormat::leading, readNumber, writeWhole>(u"leading"),
    formatProperty<&TextFormat::leftMargin, readNumber, writeMargin>(u"leftMargin"),
    formatProperty<&TextFormat::letterSpacing, readNumber, writeNumber>(u"letterSpacing"),
    formatProperty<&TextFormat::rightMargin, readNumber, writeMargin>(u"rightMargin"),
    formatProperty<&TextFormat::size, readNumber, writeWhole>(u"size"),
    {u"tabStops", &nativeGetter<getTabStops>,
     &nativeSetter<setProperty<&TextFormat::tabStops, readTabStops, writeTabStops>>, 0},
    formatProperty<&TextFormat::target, readString, writeString>(u"target"),
    formatProperty<&TextFormat::underline, readBool, writeBool>(u"underline"),
    formatProperty<&TextFormat::url, readString, writeString>(u"url"),
};

// new TextFormat(font, size, color, bold, italic, underline, url, target, align, leftMargin,
// rightMargin, indent, leading): each given argument sets its property.
Value construct(Activation& activation, Object*, std::span<const Value> args) {
    static const char16_t* const order[] = {u"font",        u"size",   u"color",  u"bold",  u"italic",
                                            u"underline",   u"url",    u"target", u"align", u"leftMargin",
                                            u"rightMargin", u"indent", u"leading"};
    TextFormatObject* object = newTextFormat(activation.vm(), {});
    for (std::size_t i = 0; i < args.size() && i < std::size(order); ++i)
        if (!args[i].isNullish()) activation.setMember(Value(object), QString::fromUtf16(order[i]), args[i]);
    return Value(object);
}

// The size of `text` in this format: {width, height, ascent, descent, textFieldWidth,
// textFieldHeight}, in pixels; with a width, wrapped to it.
Value getTextExtent(Activation& activation, Object* self, std::span<const Value> args) {
    const TextFormat* format = formatOf(self);
    MovieClip* clip = activation.targetClip();
    if (!format || args.empty() || !clip) return Value();
    text::LayoutOptions options;
    const double width = args.size() > 1 ? activation.toNumber(args[1]) : 0;
    options.wordWrap = std::isfinite(width) && width > 0;
    options.width = options.wordWrap ? width * 20 + 2 * text::kGutter : 0;
    text::FontLibrary& fonts = activation.vm().stage().fonts().of(clip->moviePointer());
    const text::TextLayout layout = text::layoutText(
        text::FormattedText(activation.toString(args[0]), TextFormat::defaults().mergedWith(*format)), options, fonts);
    const double ascent = layout.lines.empty() ? 0 : layout.lines.front().ascent / 20;
    const double descent = layout.lines.empty() ? 0 : layout.lines.front().descent / 20;
    const double textWidth = std::round(layout.textWidth / 20), textHeight = std::round(layout.textHeight / 20);
    Object* result = activation.vm().newObject();
    const std::pair<const char*, double> members[] = {
        {"ascent", ascent},
        {"descent", descent},
        {"width", textWidth},
        {"height", textHeight},
        {"textFieldWidth", options.wordWrap ? width : textWidth + 4},
        {"textFieldHeight", textHeight + 4},
    };
    for (const auto& [name, value] : members) result->define(QString::fromLatin1(name), Value(value));
    return Value(result);
}

}  // namespace

AVM1_GLOBAL_CLASS(TextFormat, 2) {
    ClassSetup textFormat = defineClass(
        vm, QStringLiteral("TextFormat"), [](Activation&, Object*, std::span<const Value>) { return Value(); },
        &construct);
    defineNativeProperties(vm, textFormat.prototype, kProperties);
    vm.defineMethod(textFormat.prototype, QStringLiteral("getTextExtent"), &getTextExtent);
}

}  // namespace swf::avm1
