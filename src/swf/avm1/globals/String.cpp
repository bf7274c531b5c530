// String: the constructor and the methods of String.prototype.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/PrimitiveObject.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// The string value of `this`: a wrapper's stored primitive, or any other object converted to a
// string, so methods still work when borrowed. A null `this` gives an empty string.
QString self(Activation& activation, Object* object) {
    if (auto* primitive = dynamic_cast<PrimitiveObject*>(object)) return activation.toString(primitive->primitive);
    return object ? activation.toString(Value(object)) : QString();
}

// A whole-number argument; NaN and undefined count as `fallback`.
qsizetype integer(Activation& activation, const Value& value, qsizetype fallback) {
    if (value.isUndefined()) return fallback;
    const double number = activation.toNumber(value);
    // Only undefined takes the fallback. A value that converts to NaN, such as "abc", gives 0.
    if (std::isnan(number)) return 0;
    // The value is truncated and clamped to the 32-bit range before the cast, so 3.9 gives 3 and
    // -1e20 gives -2147483648.
    return static_cast<qsizetype>(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0));
}

Value construct(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = args.empty() ? QString() : activation.toString(args[0]);
    // When the receiver is a PrimitiveObject its stored text is replaced. A new wrapper is still
    // returned, using the receiver's prototype when there is one.
    if (auto* primitive = dynamic_cast<PrimitiveObject*>(object)) primitive->primitive = text;
    return activation.vm().heap().make<PrimitiveObject>(
        object ? object->proto() : activation.vm().globals().stringProto, Value(text));
}

Value call(Activation& activation, Object*, std::span<const Value> args) {
    // Called as a function, String returns a primitive string, not an object.
    return args.empty() ? QString() : activation.toString(args[0]);
}

Value toString(Activation& activation, Object* object, std::span<const Value>) { return self(activation, object); }

Value charAt(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const qsizetype index = integer(activation, arg(args, 0), 0);
    // Out-of-range indices give an empty string.
    return index >= 0 && index < text.size() ? QString(text[index]) : QString();
}

Value charCodeAt(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const qsizetype index = integer(activation, arg(args, 0), 0);
    // Out-of-range indices give NaN.
    if (index < 0 || index >= text.size()) return std::nan("");
    // The result is a UTF-16 code unit, so a character outside the basic plane reads as one half
    // of its surrogate pair.
    return static_cast<double>(text[index].unicode());
}

Value concat(Activation& activation, Object* object, std::span<const Value> args) {
    QString text = self(activation, object);
    for (const Value& value : args) text += activation.toString(value);
    return text;
}

Value indexOf(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const QString needle = activation.toString(arg(args, 0));
    const qsizetype from = std::max<qsizetype>(0, integer(activation, arg(args, 1), 0));
    // A start past the end finds nothing; negative starts were raised to 0 above.
    if (from > text.size()) return -1;
    return static_cast<double>(text.indexOf(needle, from));
}

Value lastIndexOf(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const QString needle = activation.toString(arg(args, 0));
    // With no second argument the search covers the whole text.
    const qsizetype from = integer(activation, arg(args, 1), text.size());
    // A negative start finds nothing, even for an empty needle.
    if (from < 0) return -1;
    return static_cast<double>(text.lastIndexOf(needle, std::min(from, text.size())));
}

Value slice(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const qsizetype n = text.size();
    qsizetype start = integer(activation, arg(args, 0), 0);
    qsizetype end = integer(activation, arg(args, 1), n);
    // Negative indices count from the end. For example, "abcdef".slice(-3) starts at 3 and gives
    // "def".
    if (start < 0) start = std::max<qsizetype>(0, n + start);
    if (end < 0) end = std::max<qsizetype>(0, n + end);
    start = std::min(start, n);
    end = std::min(end, n);
    // Unlike substring, reversed bounds give an empty string rather than being swapped.
    return start < end ? text.mid(start, end - start) : QString();
}

Value substring(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const qsizetype n = text.size();
    // Negatives clamp to 0 and the bounds are swapped when reversed, so "abcdef".substring(4, 1)
    // gives "bcd".
    qsizetype start = std::clamp<qsizetype>(integer(activation, arg(args, 0), 0), 0, n);
    qsizetype end = std::clamp<qsizetype>(integer(activation, arg(args, 1), n), 0, n);
    if (start > end) std::swap(start, end);
    return text.mid(start, end - start);
}

Value substr(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    const qsizetype n = text.size();
    qsizetype start = integer(activation, arg(args, 0), 0);
    // For example, "abcdef".substr(-2) starts at 4, and the default length of 2 gives "ef".
    if (start < 0) start = std::max<qsizetype>(0, n + start);
    start = std::min(start, n);
    qsizetype length = integer(activation, arg(args, 1), n - start);
    if (length < 0) {
        // A negative length counts back from the end of the text, and the player gives nothing
        // when that piece would reach the last character.
        length += n;
        // For example, "abcdef".substr(1, -2) makes the length 4, and 1 + 4 < 6, so it gives
        // "bcde". substr(1, -1) makes the length 5, and 1 + 5 reaches 6, so it gives "".
        if (length < 0 || start + length >= n) return QString();
    }
    // The length is capped at what remains after start.
    return text.mid(start, std::min(length, n - start));
}

Value split(Activation& activation, Object* object, std::span<const Value> args) {
    const QString text = self(activation, object);
    std::vector<Value> parts;
    if (arg(args, 0).isUndefined()) {
        // With no separator the whole text is the single element.
        parts.push_back(text);
    } else {
        const QString separator = activation.toString(args[0]);
        if (separator.isEmpty()) {
            // An empty separator splits into single UTF-16 code units.
            for (QChar c : text) parts.push_back(QString(c));
        } else {
            // QString::split keeps the empty parts between adjacent separators.
            for (const QString& part : text.split(separator)) parts.push_back(part);
        }
    }
    if (args.size() > 1) {
        const double limit = activation.toNumber(args[1]);
        // The limit truncates the array, and a fraction is dropped, so 1.5 keeps one part.
        // Negative, NaN and too-large limits keep every part.
        if (limit >= 0 && limit < static_cast<double>(parts.size())) parts.resize(static_cast<std::size_t>(limit));
    }
    return Value(activation.vm().newArray(std::move(parts)));
}

Value toLowerCase(Activation& activation, Object* object, std::span<const Value>) {
    return self(activation, object).toLower();
}
Value toUpperCase(Activation& activation, Object* object, std::span<const Value>) {
    return self(activation, object).toUpper();
}

Value fromCharCode(Activation& activation, Object*, std::span<const Value> args) {
    QString text;
    for (const Value& value : args) {
        // Each number goes through toUint32 and keeps its low 16 bits, so 65601 gives 65, "A".
        const auto unit = static_cast<char16_t>(toUint32(activation.toNumber(value)) & 0xFFFF);
        // A zero code unit ends the text, and any remaining arguments are ignored.
        if (unit == 0) break;
        text += QChar(unit);
    }
    return text;
}

}  // namespace

AVM1_GLOBAL_CLASS(String, 1) {
    Globals& g = vm.globals();
    // String.prototype is itself a string wrapper holding an empty string, so methods called on it
    // directly see "".
    g.stringProto = vm.heap().make<PrimitiveObject>(g.objectProto, Value(QString()));
    // `call` handles String(x) as a function and `construct` handles `new String(x)`.
    ClassSetup string = defineClass(vm, QStringLiteral("String"), &call, &construct, g.stringProto);
    Object* proto = string.prototype;
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    // valueOf shares toString's function and returns the same primitive text.
    vm.defineMethod(proto, QStringLiteral("valueOf"), &toString);
    vm.defineMethod(proto, QStringLiteral("charAt"), &charAt);
    vm.defineMethod(proto, QStringLiteral("charCodeAt"), &charCodeAt);
    vm.defineMethod(proto, QStringLiteral("concat"), &concat);
    vm.defineMethod(proto, QStringLiteral("indexOf"), &indexOf);
    vm.defineMethod(proto, QStringLiteral("lastIndexOf"), &lastIndexOf);
    vm.defineMethod(proto, QStringLiteral("slice"), &slice);
    vm.defineMethod(proto, QStringLiteral("substring"), &substring);
    vm.defineMethod(proto, QStringLiteral("substr"), &substr);
    vm.defineMethod(proto, QStringLiteral("split"), &split);
    vm.defineMethod(proto, QStringLiteral("toLowerCase"), &toLowerCase);
    vm.defineMethod(proto, QStringLiteral("toUpperCase"), &toUpperCase);
    // fromCharCode goes on the constructor, not on the prototype.
    vm.defineMethod(string.constructor, QStringLiteral("fromCharCode"), &fromCharCode);
}

}  // namespace swf::avm1
