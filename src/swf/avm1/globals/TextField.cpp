// TextField: the script side of text fields. Its properties are getter/setter pairs on the
// prototype, as the player keeps them; MovieClip.createTextField makes new fields.
#include "swf/avm1/ClipOperations.h"
#include "swf/avm1/FieldVariables.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/globals/NativeProperty.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/avm1/object/TextFormatObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <cmath>
#include <vector>

namespace swf::avm1 {
namespace {

// Null when `self` is not a stage object or stands for something other than a text field; every
// accessor and method below then does nothing and gives undefined.
EditTextObject* fieldOf(Object* self) {
    auto* object = dynamic_cast<StageObject*>(self);
    return object ? dynamic_cast<EditTextObject*>(object->display()) : nullptr;
}

using FieldGetter = Value (*)(Activation& activation, EditTextObject& field);
using FieldSetter = void (*)(Activation& activation, EditTextObject& field, const Value& value);

// Adapts a per-field getter to the Object-based form nativeGetter takes; a non-field `this` reads
// as undefined.
template <FieldGetter Get>
Value getField(Activation& activation, Object* self) {
    EditTextObject* field = fieldOf(self);
    return field ? Get(activation, *field) : Value();
}

// A non-field `this` drops the assignment.
template <FieldSetter Set>
void setField(Activation& activation, Object* self, const Value& value) {
    if (EditTextObject* field = fieldOf(self)) Set(activation, *field, value);
}

// Chosen at compile time: with no setter the property gets none and is read-only to scripts.
template <FieldGetter Get, FieldSetter Set = nullptr>
constexpr NativeProperty fieldProperty(const char16_t* name) {
    if constexpr (Set == nullptr)
        return {name, &nativeGetter<getField<Get>>, nullptr, 0};
    else
        return {name, &nativeGetter<getField<Get>>, &nativeSetter<setField<Set>>, 0};
}

// Flags of the field itself.
template <bool EditTextObject::*Flag>
Value getFlag(Activation&, EditTextObject& field) {
    // Reads the field's own flag through the member pointer the template names.
    return field.*Flag;
}
template <bool EditTextObject::*Flag>
void setFlag(Activation& activation, EditTextObject& field, const Value& value) {
    // Any value is stored by its truth: 1 or "x" set the flag, 0 or "" clear it.
    field.*Flag = activation.toBoolean(value);
}

// Flags that change how the text is laid out.
template <bool text::LayoutOptions::*Option>
Value getOption(Activation&, EditTextObject& field) {
    // These flags live in the field's layout options rather than on the field itself.
    return field.options.*Option;
}
template <bool text::LayoutOptions::*Option>
void setOption(Activation& activation, EditTextObject& field, const Value& value) {
    field.options.*Option = activation.toBoolean(value);
}

// Packs red, green and blue into one number, dropping alpha: r 0x12, g 0x34, b 0x56 give 0x123456.
Value rgbValue(const Rgba& color) { return static_cast<double>(color.r << 16 | color.g << 8 | color.b); }
Rgba rgbOf(Activation& activation, const Value& value) {
    // The number goes through toUint32 and each byte is cut out, so -1 gives 0xFFFFFFFF and all
    // three channels 255; anything above 24 bits is lost and alpha is always 255.
    const std::uint32_t rgb = toUint32(activation.toNumber(value));
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

template <Rgba EditTextObject::*Color>
Value getColor(Activation&, EditTextObject& field) {
    return rgbValue(field.*Color);
}
template <Rgba EditTextObject::*Color>
void setColor(Activation& activation, EditTextObject& field, const Value& value) {
    field.*Color = rgbOf(activation, value);
}

// ---- text ----

Value getText(Activation&, EditTextObject& field) { return field.text(); }
void setText(Activation& activation, EditTextObject& field, const Value& value) {
    // The text goes into the field first, and storeFieldVariable then copies it to any variable
    // the field is bound to.
    field.setText(activation.toString(value));
    storeFieldVariable(activation.vm(), field);
}

Value getHtmlText(Activation&, EditTextObject& field) { return field.htmlText(); }
void setHtmlText(Activation& activation, EditTextObject& field, const Value& value) {
    field.setHtmlText(activation.toString(value));
    storeFieldVariable(activation.vm(), field);
}

Value getLength(Activation&, EditTextObject& field) { return static_cast<double>(field.text().size()); }

Value getVariable(Activation&, EditTextObject& field) {
    // An empty variable name, meaning no binding, reads as null.
    return field.variable.isEmpty() ? Value(Null{}) : Value(field.variable);
}
void setVariable(Activation& activation, EditTextObject& field, const Value& value) {
    // Null or undefined clears the binding.
    field.variable = value.isNullish() ? QString() : activation.toString(value);
}

// The colour of the first character; of the text to come when there is none.
Value getTextColor(Activation&, EditTextObject& field) {
    const text::TextEditModel& model = field.model();
    // With no text there is no first character, so the format for text to come is used; a format
    // without a colour reads as black, 0.
    const text::TextFormat& format = model.plainText().isEmpty() ? model.newTextFormat() : model.text().formatAt(0);
    return rgbValue(format.color.value_or(Rgba{0, 0, 0, 255}));
}
// The colour of all the text, and of the text to come.
void setTextColor(Activation& activation, EditTextObject& field, const Value& value) {
    text::TextFormat color;
    color.color = rgbOf(activation, value);
    // Only the colour is set in this format, so applying it over the whole text leaves the other
    // attributes alone.
    field.model().applyFormat(0, field.text().size(), color);
    // Merged into the format for text to come, so text typed later keeps the colour too.
    field.model().setNewTextFormat(field.model().newTextFormat().mergedWith(color));
}

// ---- layout and scrolling ----

Value getAutoSize(Activation&, EditTextObject& field) {
    switch (field.autoSize) {
        case text::AutoSize::Left: return QStringLiteral("left");
        case text::AutoSize::Center: return QStringLiteral("center");
        case text::AutoSize::Right: return QStringLiteral("right");
        case text::AutoSize::None: break;
    }
    return QStringLiteral("none");
}
// true is "left"; names other than the four, and false, turn it off. The box keeps where it is,
// and the field keeps where scripts see it: a move auto-size made becomes the field's own.
void setAutoSize(Activation& activation, EditTextObject& field, const Value& value) {
    text::AutoSize mode = text::AutoSize::None;
    if (value.isBoolean()) {
        mode = value.asBoolean() ? text::AutoSize::Left : text::AutoSize::None;
    } else {
        const QString name = activation.toString(value).toLower();
        if (name == u"left") mode = text::AutoSize::Left;
        if (name == u"center") mode = text::AutoSize::Center;
        if (name == u"right") mode = text::AutoSize::Right;
    }
    // The same mode changes nothing, so the field is not moved.
    if (mode == field.autoSize) return;
    const Rect sized = field.bounds();
    // How far auto-size has moved the box's left edge from where it was asked to be: asked at 0,
    // sized from -100 to 200 gives shift -100; tx drops by 100 and the bounds become 0 to 300, so
    // the box stays on screen where it was.
    const std::int32_t shift = sized.xMin - field.requestedBounds().xMin;
    field.matrix.tx += shift;
    field.setBounds(Rect{sized.xMin - shift, sized.xMax - shift, sized.yMin, sized.yMax});
    field.autoSize = mode;
}

// Whole pixels, the fraction dropped.
Value getTextWidth(Activation&, EditTextObject& field) { return std::trunc(field.layout().textWidth / 20); }
Value getTextHeight(Activation&, EditTextObject& field) { return std::trunc(field.layout().textHeight / 20); }

Value getScroll(Activation&, EditTextObject& field) { return field.scroll(); }
void setScroll(Activation& activation, EditTextObject& field, const Value& value) {
    // NaN and infinities are ignored; other values are cut to whole lines and held to 1 through
    // maxScroll, so 0 becomes 1 and 2.9 becomes 2.
    const double line = activation.toNumber(value);
    if (std::isfinite(line)) field.setScroll(std::clamp(static_cast<int>(line), 1, field.maxScroll()));
}
Value getMaxScroll(Activation&, EditTextObject& field) { return field.maxScroll(); }
Value getBottomScroll(Activation&, EditTextObject& field) { return field.bottomScroll(); }
// Twips rounded to the nearest pixel, so 30 twips reads as 2.
Value getHScroll(Activation&, EditTextObject& field) { return std::round(field.hscroll() / 20); }
void setHScroll(Activation& activation, EditTextObject& field, const Value& value) {
    // Whole pixels, as 32-bit integers (what does not fit wraps, then stops at the left edge).
    field.setHScroll(std::clamp(activation.toInt32(value) * 20.0, 0.0, field.maxHScroll()));
}
Value getMaxHScroll(Activation&, EditTextObject& field) { return std::round(field.maxHScroll() / 20); }

// ---- typing ----

Value getType(Activation&, EditTextObject& field) {
    // Input fields are the editable ones; anything else reads as "dynamic".
    return field.editable ? QStringLiteral("input") : QStringLiteral("dynamic");
}
void setType(Activation& activation, EditTextObject& field, const Value& value) {
    // Case does not matter; any word but the two leaves the type as it is.
    const QString type = activation.toString(value).toLower();
    if (type == u"input") field.editable = true;
    if (type == u"dynamic") field.editable = false;
}

Value getMaxChars(Activation&, EditTextObject& field) {
    // 0 stands for no limit and reads as null.
    return field.model().maxChars() ? Value(field.model().maxChars()) : Value(Null{});
}
void setMaxChars(Activation& activation, EditTextObject& field, const Value& value) {
    // Null or undefined sets 0, removing the limit.
    field.model().setMaxChars(value.isNullish() ? 0 : activation.toInt32(value));
}

Value getRestrict(Activation&, EditTextObject& field) {
    const auto& spec = field.model().restrict().spec();
    // A field without a restrict set reads as null.
    return spec ? Value(*spec) : Value(Null{});
}
void setRestrict(Activation& activation, EditTextObject& field, const Value& value) {
    // Null or undefined puts back the default Restrict.
    field.model().setRestrict(value.isNullish() ? text::Restrict() : text::Restrict(activation.toString(value)));
}

// No tab index reads as undefined.
Value getTabIndex(Activation&, EditTextObject& field) { return field.tabIndex ? Value(*field.tabIndex) : Value(); }
void setTabIndex(Activation& activation, EditTextObject& field, const Value& value) {
    // Only undefined clears it; null is converted like any other value.
    if (value.isUndefined())
        field.tabIndex.reset();
    else
        field.tabIndex = activation.toInt32(value);
}

// ---- rendering settings the player keeps for advanced anti-aliasing ----

Value getFilters(Activation& activation, EditTextObject&) { return Value(activation.vm().newArray()); }
Value getZero(Activation&, EditTextObject&) { return 0; }
Value getAntiAliasType(Activation&, EditTextObject&) { return QStringLiteral("normal"); }
Value getGridFitType(Activation&, EditTextObject&) { return QStringLiteral("pixel"); }

Value getStyleSheet(Activation& activation, EditTextObject& field) {
    // The sheet is held by the field's script object, not by the field on the stage.
    StageObject* object = activation.vm().objectFor(field);
    return object->styleSheet ? Value(object->styleSheet) : Value();
}
// Any object may serve as a style sheet except one standing for something on the stage, which
// removes the sheet as a value that is no object does.
void setStyleSheet(Activation& activation, EditTextObject& field, const Value& value) {
    Object* sheet = value.objectOrNull();
    // The object itself is kept, not a copy.
    activation.vm().objectFor(field)->styleSheet = dynamic_cast<StageObject*>(sheet) ? nullptr : sheet;
}

// What SWF 8 added: newer movies cannot change them; older ones may keep their own values under
// these names.
constexpr const char16_t* kSwf8Names[] = {u"filters", u"sharpness", u"thickness", u"antiAliasType", u"gridFitType"};

// Before SWF 8 the assignment defines an own property of that name on the instance; from SWF 8 on
// it is dropped.
template <int Name>
void setBeforeSwf8(Activation& activation, Object* self, const Value& value) {
    if (activation.swfVersion() < 8) self->define(QString::fromUtf16(kSwf8Names[Name]), value);
}

template <FieldGetter Get, int Name>
constexpr NativeProperty swf8Property() {
    // Every one of these shares getField with its fixed getter and differs only in the name index.
    return {kSwf8Names[Name], &nativeGetter<getField<Get>>, &nativeSetter<setBeforeSwf8<Name>>, 0};
}

// In the order for..in lists them.
const NativeProperty kProperties[] = {
    fieldProperty<getStyleSheet, setStyleSheet>(u"styleSheet"),
    fieldProperty<getFlag<&EditTextObject::mouseWheelEnabled>, setFlag<&EditTextObject::mouseWheelEnabled>>(
        u"mouseWheelEnabled"),
    fieldProperty<getFlag<&EditTextObject::condenseWhite>, setFlag<&EditTextObject::condenseWhite>>(u"condenseWhite"),
    fieldProperty<getRestrict, setRestrict>(u"restrict"),
    fieldProperty<getTextHeight>(u"textHeight"),
    fieldProperty<getTextWidth>(u"textWidth"),
    fieldProperty<getBottomScroll>(u"bottomScroll"),
    fieldProperty<getLength>(u"length"),
    fieldProperty<getFlag<&EditTextObject::selectable>, setFlag<&EditTextObject::selectable>>(u"selectable"),
    fieldProperty<getOption<&text::LayoutOptions::multiline>, setOption<&text::LayoutOptions::multiline>>(u"multiline"),
    fieldProperty<getOption<&text::LayoutOptions::password>, setOption<&text::LayoutOptions::password>>(u"password"),
    fieldProperty<getOption<&text::LayoutOptions::wordWrap>, setOption<&text::LayoutOptions::wordWrap>>(u"wordWrap"),
    fieldProperty<getFlag<&EditTextObject::background>, setFlag<&EditTextObject::background>>(u"background"),
    fieldProperty<getFlag<&EditTextObject::border>, setFlag<&EditTextObject::border>>(u"border"),
    fieldProperty<getFlag<&EditTextObject::html>, setFlag<&EditTextObject::html>>(u"html"),
    fieldProperty<getOption<&text::LayoutOptions::embedFonts>, setOption<&text::LayoutOptions::embedFonts>>(
        u"embedFonts"),
    fieldProperty<getMaxChars, setMaxChars>(u"maxChars"),
    fieldProperty<getMaxHScroll>(u"maxhscroll"),
    fieldProperty<getHScroll, setHScroll>(u"hscroll"),
    fieldProperty<getVariable, setVariable>(u"variable"),
    fieldProperty<getHtmlText, setHtmlText>(u"htmlText"),
    fieldProperty<getType, setType>(u"type"),
    fieldProperty<getText, setText>(u"text"),
    fieldProperty<getAutoSize, setAutoSize>(u"autoSize"),
    fieldProperty<getTabIndex, setTabIndex>(u"tabIndex"),
    fieldProperty<getTextColor, setTextColor>(u"textColor"),
    fieldProperty<getColor<&EditTextObject::backgroundColor>, setColor<&EditTextObject::backgroundColor>>(
        u"backgroundColor"),
    fieldProperty<getColor<&EditTextObject::borderColor>, setColor<&EditTextObject::borderColor>>(u"borderColor"),
    fieldProperty<getMaxScroll>(u"maxscroll"),
    fieldProperty<getScroll, setScroll>(u"scroll"),
    swf8Property<getFilters, 0>(),
    swf8Property<getZero, 1>(),
    swf8Property<getZero, 2>(),
    swf8Property<getAntiAliasType, 3>(),
    swf8Property<getGridFitType, 4>(),
};

// ---- methods ----

// The range [begin, end) a format method's first arguments name: none is the whole text, one
// is that character.
std::pair<int, int> rangeOf(Activation& activation, const EditTextObject& field, std::span<const Value> args) {
    // With text of length 10: no arguments give [0,10), (3) gives [3,4), (3,7) gives [3,7), (12)
    // gives [10,10), (7,3) gives [7,7) and a negative begin counts as 0.
    const int size = static_cast<int>(field.text().size());
    if (args.empty() || args[0].isUndefined()) return {0, size};
    const int begin = std::clamp(activation.toInt32(args[0]), 0, size);
    if (args.size() < 2 || args[1].isUndefined()) return {begin, std::min(begin + 1, size)};
    return {begin, std::clamp(activation.toInt32(args[1]), begin, size)};
}

Value getTextFormat(Activation& activation, Object* self, std::span<const Value> args) {
    EditTextObject* field = fieldOf(self);
    if (!field) return Value();
    const auto [begin, end] = rangeOf(activation, *field, args);
    // An empty range gives a format with nothing set.
    const text::TextFormat format = begin < end ? field->model().text().formatOf(begin, end) : text::TextFormat{};
    return Value(newTextFormat(activation.vm(), format));
}

// setTextFormat([begin, [end,]] format)
Value setTextFormat(Activation& activation, Object* self, std::span<const Value> args) {
    EditTextObject* field = fieldOf(self);
    if (!field || args.empty()) return Value();
    // The format is always the last argument; when fieldFormatOf yields none nothing changes, and
    // the arguments before it name the range.
    const std::optional<text::TextFormat> format = fieldFormatOf(args.back());
    if (!format) return Value();
    // setTextFormat(2, f) formats [2,3); setTextFormat(f) formats the whole text.
    const auto [begin, end] = rangeOf(activation, *field, args.first(args.size() - 1));
    field->model().applyFormat(begin, end, *format);
    return Value();
}

Value getNewTextFormat(Activation& activation, Object* self, std::span<const Value>) {
    EditTextObject* field = fieldOf(self);
    return field ? Value(newTextFormat(activation.vm(), field->model().newTextFormat())) : Value();
}

Value setNewTextFormat(Activation&, Object* self, std::span<const Value> args) {
    EditTextObject* field = fieldOf(self);
    const std::optional<text::TextFormat> format = fieldFormatOf(arg(args, 0));
    // Merged, so only the attributes the argument sets change the format for text to come.
    if (field && format) field->model().setNewTextFormat(field->model().newTextFormat().mergedWith(*format));
    return Value();
}

Value replaceSel(Activation& activation, Object* self, std::span<const Value> args) {
    EditTextObject* field = fieldOf(self);
    if (!field || args.empty()) return Value();
    // The selection is replaced in the model, then the result is copied to any bound variable.
    field->model().replaceSelection(activation.toString(args[0]));
    storeFieldVariable(activation.vm(), *field);
    return Value();
}

Value replaceText(Activation& activation, Object* self, std::span<const Value> args) {
    EditTextObject* field = fieldOf(self);
    if (!field || args.size() < 3) return Value();
    // Both indices are passed as converted, with no clamping here.
    field->model().replaceText(activation.toInt32(args[0]), activation.toInt32(args[1]), activation.toString(args[2]));
    storeFieldVariable(activation.vm(), *field);
    return Value();
}

Value removeTextField(Activation& activation, Object* self, std::span<const Value>) {
    // Detaches the field from the stage through the same path that removes clips.
    if (EditTextObject* field = fieldOf(self)) removeClip(activation, *field);
    return Value();
}

Value getDepth(Activation&, Object* self, std::span<const Value>) {
    EditTextObject* field = fieldOf(self);
    // Scripts see depths without kScriptDepthOffset, the reverse of what createTextField adds.
    return field ? Value(field->depth() - kScriptDepthOffset) : Value();
}

// MovieClip.createTextField(name, depth, x, y, width, height): an empty field, returned from
// SWF 8 on. Position and size are whole pixels (cut toward zero); a negative size reaches left
// or up from the field's origin.
Value createTextField(Activation& activation, Object* self, std::span<const Value> args) {
    auto* owner = dynamic_cast<StageObject*>(self);
    MovieClip* clip = owner ? owner->clip() : nullptr;
    // Fewer than six arguments, a `this` that is not a clip, or a full stage create nothing and
    // give undefined.
    if (!clip || args.size() < 6 || clip->stage().full()) return Value();
    const double depth = activation.toNumber(args[1]);
    // A NaN or infinite depth creates nothing.
    if (!std::isfinite(depth)) return Value();
    std::int32_t twips[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Widened to 64 bits before the times-20, then held to 32 bits: 200000000 pixels is
        // 4000000000 twips, which becomes INT32_MAX.
        const std::int64_t wide = std::int64_t{activation.toInt32(args[i + 2])} * 20;
        twips[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(wide, INT32_MIN, INT32_MAX));
    }
    auto field = std::make_shared<EditTextObject>(clip->stage(), clip->moviePointer(), nullptr);
    field->name = activation.toString(args[0]);
    field->matrix.tx = twips[0];
    field->matrix.ty = twips[1];
    // A width of -50 pixels gives -1000 twips, so the box runs from -1000 to 0 on the x axis.
    field->setBounds(Rect{std::min(0, twips[2]), std::max(0, twips[2]), std::min(0, twips[3]), std::max(0, twips[3])});
    // The depth is cut to an integer, then offset into the range script-made children use.
    clip->insertChild(static_cast<int>(depth) + kScriptDepthOffset, field);
    // Gives the field its script object, which objectFor below then returns.
    activation.vm().objectCreated(*field, nullptr);
    // Before SWF 8 the field still exists; only the return value is withheld.
    if (activation.swfVersion() < 8) return Value();
    return Value(activation.vm().objectFor(*field));
}

Value getFontList(Activation& activation, Object*, std::span<const Value>) {
    std::vector<Value> names;
    // One entry per installed font family, in the order DeviceFonts gives them.
    for (const QString& family : text::DeviceFonts::installedFamilyNames()) names.emplace_back(family);
    return Value(activation.vm().newArray(std::move(names)));
}

}  // namespace

AVM1_GLOBAL_CLASS(TextField, 3) {
    Globals& g = vm.globals();
    ClassSetup textField = defineClass(vm, QStringLiteral("TextField"),
                                       [](Activation&, Object*, std::span<const Value>) { return Value(); });
    // Kept in the globals so code elsewhere can reach the TextField prototype.
    g.textFieldProto = textField.prototype;
    Object* proto = textField.prototype;
    // for..in lists the newest first: install from the end of the table.
    std::vector<NativeProperty> newestFirst(std::rbegin(kProperties), std::rend(kProperties));
    defineNativeProperties(vm, proto, newestFirst);
    vm.defineMethod(proto, QStringLiteral("getTextFormat"), &getTextFormat);
    vm.defineMethod(proto, QStringLiteral("setTextFormat"), &setTextFormat);
    vm.defineMethod(proto, QStringLiteral("getNewTextFormat"), &getNewTextFormat);
    vm.defineMethod(proto, QStringLiteral("setNewTextFormat"), &setNewTextFormat);
    vm.defineMethod(proto, QStringLiteral("replaceSel"), &replaceSel);
    // Flagged OnlySwf7Up, unlike the other methods.
    vm.defineMethod(proto, QStringLiteral("replaceText"), &replaceText, OnlySwf7Up);
    vm.defineMethod(proto, QStringLiteral("removeTextField"), &removeTextField);
    vm.defineMethod(proto, QStringLiteral("getDepth"), &getDepth);
    // A method of TextField itself, not of its fields.
    vm.defineMethod(textField.constructor, QStringLiteral("getFontList"), &getFontList);
    // Put on the MovieClip prototype, where clips call it, and flagged OnlySwf6Up.
    vm.defineMethod(g.movieClipProto, QStringLiteral("createTextField"), &createTextField, OnlySwf6Up);
}

}  // namespace swf::avm1
