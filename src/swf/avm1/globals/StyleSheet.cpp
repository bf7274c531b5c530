// TextField.StyleSheet: named styles (objects of CSS-like properties) and how one turns into a
// TextFormat. Every property is read as a string the way the player reads CSS values: numbers by
// their leading integer, keywords exactly; a property whose value is false, 0, "" or unset is
// skipped. textIndent is never taken.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/Heap.h"
#include "swf/avm1/object/TextFormatObject.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace swf::avm1 {
namespace {

using text::TextFormat;

// The object a `new StyleSheet()` produces; its only state is the styles map, which setStyle,
// getStyle, getStyleNames and clear share and transform never touches.
class StyleSheetObject : public Object {
public:
    using Object::Object;
    // By name without letter case; each keeps the name as it was set.
    struct Named {
        QString name;
        // A private object that setStyle builds and only this sheet holds, so later changes to the
        // object a script passed in never reach the sheet.
        Object* style = nullptr;
    };
    // Keyed by the lowercase name: setStyle("Head", a) then setStyle("HEAD", b) leaves one entry,
    // key "head", holding b with the name "HEAD".
    std::map<QString, Named> styles;

    // The style objects are reachable only through this map, so each must be marked here or a
    // collection could free them while the sheet still points at them.
    void trace(Tracer& tracer) override {
        Object::trace(tracer);
        for (const auto& [key, named] : styles) tracer.mark(named.style);
    }
};

// The leading integer of `text` after white space, with its sign; none without digits.
std::optional<double> leadingInteger(const QString& text) {
    // Example: "  -12px" skips two spaces, takes the minus, reads 1 then 2 and returns -12; "3.7"
    // gives 3; "+5" and "-px" give none, since only '-' is taken as a sign and a digit must follow
    // it.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative) ++i;
    double number = 0;
    const qsizetype digits = i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        number = number * 10 + (text[i].unicode() - u'0');
    // `digits` is where the digits would start, so an unmoved index means none were read.
    if (i == digits) return std::nullopt;
    return negative ? -number : number;
}

// "#rrggbb" exactly.
std::optional<Rgba> cssColor(const QString& text) {
    // Anything but seven characters starting with '#' fails, so "123456" and "#123" give none.
    if (text.size() != 7 || text[0] != u'#') return std::nullopt;
    bool ok = false;
    // toUInt in base 16 fails on any non-hex character, so "#12345g" gives none.
    const std::uint32_t rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    // Each cast keeps the low eight bits: "#123456" gives r 0x12, g 0x34, b 0x56; alpha is always
    // 255.
    return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
}

// A list of font names without the white space that leads each.
QString cssFontFamily(const QString& text) {
    QStringList names;
    // Only white space leading each name goes: " A,  B ," splits into " A", "  B " and "", giving
    // "A,B " with the trailing space kept and the empty part dropped.
    for (const QString& part : text.split(u',')) {
        qsizetype start = 0;
        while (start < part.size() && part[start].isSpace()) ++start;
        if (start < part.size()) names.append(part.mid(start));
    }
    return names.join(u',');
}

// Sets `member` only on an exact, case-sensitive match, so "Bold" or "BOLD" leaves it as it was.
template <typename T>
void keyword(const QString& text, std::optional<T>& member, std::initializer_list<std::pair<const char*, T>> words) {
    for (const auto& [word, meaning] : words)
        if (text == QLatin1String(word)) member = meaning;
}

// Unlike keyword, the value is lowercased first, so "CENTER" is taken; an unknown word leaves
// align unset.
std::optional<TextAlign> cssAlign(const QString& text) {
    const QString lower = text.toLower();
    if (lower == u"left") return TextAlign::Left;
    if (lower == u"center") return TextAlign::Center;
    if (lower == u"right") return TextAlign::Right;
    if (lower == u"justify") return TextAlign::Justify;
    return std::nullopt;
}

// Builds a fresh TextFormat from the style's properties; null or undefined gives null, and any
// other non-object (a string, say) gives a format with only kerning set to false, since read finds
// nothing in it.
Value transform(Activation& activation, Object*, std::span<const Value> args) {
    const Value style = arg(args, 0);
    if (style.isNullish()) return Value(Null{});
    TextFormatObject* result = newTextFormat(activation.vm(), {});
    TextFormat& format = result->format;
    // Kerning starts false so the result reports false unless the style turns it on below.
    format.kerning = false;
    // Each property goes through this: an unset, false, 0 or "" value is skipped, any other is
    // turned to a string, so a number 12 is read as "12".
    const auto read = [&](const char* name) -> std::optional<QString> {
        const Value value = style.isObject() ? activation.getMember(style, QString::fromLatin1(name)) : Value();
        if (!activation.toBoolean(value)) return std::nullopt;
        return activation.toString(value);
    };
    if (const auto text = read("color")) format.color = cssColor(*text);
    // Any value but "inline" or "none" becomes "block"; it is kept on the result object, not in
    // the TextFormat.
    if (const auto text = read("display"))
        result->display = *text == u"inline" || *text == u"none" ? *text : QStringLiteral("block");
    if (const auto text = read("fontFamily")) format.font = cssFontFamily(*text);
    // "12px" sets 12; "0", "-4" or a value without a leading integer leave size unset.
    if (const auto text = read("fontSize"))
        if (const auto size = leadingInteger(*text); size && *size > 0) format.size = *size;
    if (const auto text = read("fontStyle")) keyword(*text, format.italic, {{"normal", false}, {"italic", true}});
    if (const auto text = read("fontWeight")) keyword(*text, format.bold, {{"normal", false}, {"bold", true}});
    // Only a value that is not a boolean is read: "true" or a nonzero leading integer such as "2"
    // turn kerning on, while a boolean true or false leaves it false.
    if (const Value kerning = style.isObject() ? activation.getMember(style, QStringLiteral("kerning")) : Value();
        !kerning.isBoolean()) {
        if (const auto text = read("kerning"))
            format.kerning = *text == u"true" || leadingInteger(*text).value_or(0) != 0;
    }
    // A value without a leading integer gives 0: "4px" gives 4, "px" gives 0.
    if (const auto text = read("leading")) format.leading = leadingInteger(*text).value_or(0);
    // Here a value without a leading integer gives NaN rather than 0.
    if (const auto text = read("letterSpacing"))
        format.letterSpacing = leadingInteger(*text).value_or(std::numeric_limits<double>::quiet_NaN());
    // Negative margins become 0: "-5" gives 0, "8px" gives 8.
    if (const auto text = read("marginLeft")) format.leftMargin = std::max(0.0, leadingInteger(*text).value_or(0));
    if (const auto text = read("marginRight")) format.rightMargin = std::max(0.0, leadingInteger(*text).value_or(0));
    if (const auto text = read("textAlign")) format.align = cssAlign(*text);
    if (const auto text = read("textDecoration"))
        keyword(*text, format.underline, {{"none", false}, {"underline", true}});
    return Value(result);
}

// Null when the method was called on anything but a StyleSheetObject; each method below then
// returns undefined.
StyleSheetObject* sheetOf(Object* self) { return dynamic_cast<StyleSheetObject*>(self); }

// setStyle(name, style): a copy of the style's properties; null removes the style.
Value setStyle(Activation& activation, Object* self, std::span<const Value> args) {
    StyleSheetObject* sheet = sheetOf(self);
    if (!sheet || args.empty()) return Value();
    const QString name = activation.toString(args[0]);
    Object* style = arg(args, 1).objectOrNull();
    // Any non-object second argument, undefined or a number included, also removes the style, as
    // objectOrNull gives null for it.
    if (!style) {
        sheet->styles.erase(name.toLower());
        return Value();
    }
    Object* copy = activation.vm().newObject();
    // Values are read through getMember, so getters run now and the copy keeps what they returned
    // at this call, in the order the properties were defined.
    for (const Property& property : style->own().inOrder())
        copy->define(property.name, activation.getMember(Value(style), property.name));
    // Replaces any style whose name differs only in letter case; the shown name becomes this
    // call's spelling.
    sheet->styles[name.toLower()] = {name, copy};
    return Value();
}

Value getStyle(Activation& activation, Object* self, std::span<const Value> args) {
    StyleSheetObject* sheet = sheetOf(self);
    if (!sheet || args.empty()) return Value();
    const auto it = sheet->styles.find(activation.toString(args[0]).toLower());
    // An unknown name gives null, while a wrong `this` or no argument gives undefined.
    if (it == sheet->styles.end()) return Value(Null{});
    // A new copy on each call, taken from the stored values, so changes the caller makes to it do
    // not reach the sheet.
    Object* copy = activation.vm().newObject();
    for (const Property& property : it->second.style->own().inOrder()) copy->define(property.name, property.value);
    return Value(copy);
}

Value getStyleNames(Activation& activation, Object* self, std::span<const Value>) {
    StyleSheetObject* sheet = sheetOf(self);
    if (!sheet) return Value();
    std::vector<Value> names;
    // The names come in the map's order, sorted by lowercase key, not in the order they were set.
    for (const auto& [key, named] : sheet->styles) names.emplace_back(named.name);
    return Value(activation.vm().newArray(std::move(names)));
}

Value clear(Activation&, Object* self, std::span<const Value>) {
    if (StyleSheetObject* sheet = sheetOf(self)) sheet->styles.clear();
    return Value();
}

// Gives a new StyleSheetObject with the prototype of the instance being built, so it carries the
// methods installed below.
Value construct(Activation& activation, Object* instance, std::span<const Value>) {
    return Value(activation.vm().heap().make<StyleSheetObject>(instance->proto()));
}

}  // namespace

// It lives on TextField, not on the global object.
AVM1_GLOBAL_CLASS(StyleSheet, 4) {
    // TextField must already be on the global object; without it, or if it is not an object,
    // StyleSheet is not installed at all.
    const Property* textFieldClass = vm.globals().global->own().find(QStringLiteral("TextField"), true);
    Object* textField = textFieldClass ? textFieldClass->value.objectOrNull() : nullptr;
    if (!textField) return;
    struct {
        FunctionObject* constructor;
        Object* prototype;
    } sheet{vm.newNativeFunction([](Activation&, Object*, std::span<const Value>) { return Value(); }, &construct),
            vm.newObject()};
    // The prototype and constructor links are hidden from for..in and cannot be deleted.
    sheet.constructor->define(QStringLiteral("prototype"), Value(sheet.prototype), DontEnum | DontDelete);
    sheet.prototype->define(QStringLiteral("constructor"), Value(sheet.constructor), DontEnum | DontDelete);
    // Hidden on TextField and flagged OnlySwf7Up.
    textField->define(QStringLiteral("StyleSheet"), Value(sheet.constructor), DontEnum | OnlySwf7Up);
    vm.defineMethod(sheet.prototype, QStringLiteral("transform"), &transform);
    vm.defineMethod(sheet.prototype, QStringLiteral("setStyle"), &setStyle);
    vm.defineMethod(sheet.prototype, QStringLiteral("getStyle"), &getStyle);
    vm.defineMethod(sheet.prototype, QStringLiteral("getStyleNames"), &getStyleNames);
    vm.defineMethod(sheet.prototype, QStringLiteral("clear"), &clear);
}

}  // namespace swf::avm1
