// The global functions and constants: isNaN, parseInt, escape, setInterval, ASSetPropFlags, NaN...
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/UrlEncoding.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/runtime/PlayerHost.h"

#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Value isNaN(Activation& activation, Object*, std::span<const Value> args) {
    return std::isnan(activation.toNumber(arg(args, 0)));
}

Value isFinite(Activation& activation, Object*, std::span<const Value> args) {
    return std::isfinite(activation.toNumber(arg(args, 0)));
}

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'z') return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z') return u - 'A' + 10;
    return 99;
}

Value parseInt(Activation& activation, Object*, std::span<const Value> args) {
    const QString text = activation.toString(arg(args, 0));
    int radix = args.size() > 1 ? activation.toInt32(args[1]) : 0;
    if (args.size() > 1 && (radix < 2 || radix > 36)) return kNaN;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (radix == 0 || radix == 16) {
        if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
            (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
            i += 2;
            radix = 16;
        } else if (radix == 0 && i + 1 < text.size() && text[i] == QLatin1Char('0')) {
            // A leading zero reads as octal when the digits allow it, as the player does.
            bool octal = true;
            for (qsizetype j = i; j < text.size() && digitValue(text[j]) < 10; ++j)
                if (digitValue(text[j]) > 7) octal = false;
            radix = octal ? 8 : 10;
        }
    }
    if (radix == 0) radix = 10;
    double value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= radix) break;
        value = value * radix + digit;
        any = true;
    }
    if (!any) return kNaN;
    return negative ? -value : value;
}

// The player's own reading: digits add up one by one (so ".1499999" is a hair above 0.1499999),
// a second point is skipped and then no exponent follows, and the exponent wraps at 32 bits.
Value parseFloat(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty()) return Value();
    const QString text = activation.toString(args[0]);
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    const auto at = [&](char c) { return i < text.size() && text[i] == QLatin1Char(c); };
    double sign = 1;
    if (at('-') || at('+')) sign = text[i++] == QLatin1Char('-') ? -1 : 1;
    double value = 0;
    double scale = 0;  // the place of the next fraction digit; 0 before the point
    bool digits = false;
    bool secondPoint = false;
    for (; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.')) {
            secondPoint = scale != 0;
            if (scale == 0) scale = 0.1;
            continue;
        }
        const int digit = digitValue(text[i]);
        if (digit >= 10) break;
        digits = true;
        if (scale == 0) {
            value = value * 10 + digit;
        } else {
            value += digit * scale;
            scale /= 10;
        }
    }
    if (!digits) return kNaN;
    if (!secondPoint && (at('e') || at('E'))) {
        ++i;
        const bool negative = at('-');
        if (at('-') || at('+')) ++i;
        std::uint32_t exponent = 0;
        for (; i < text.size() && digitValue(text[i]) < 10; ++i) exponent = exponent * 10 + digitValue(text[i]);
        const auto power = static_cast<double>(static_cast<std::int32_t>(exponent));
        value *= std::pow(10.0, negative ? -power : power);
    }
    return sign * value;
}

Value escape(Activation& activation, Object*, std::span<const Value> args) {
    return urlEncode(activation.toString(arg(args, 0)), activation.swfVersion() >= 6);
}

Value unescape(Activation& activation, Object*, std::span<const Value> args) {
    return urlDecode(activation.toString(arg(args, 0)), activation.swfVersion() >= 6);
}

// setInterval(function, ms, args...) or setInterval(object, "method", ms, args...).
Value addTimer(Activation& activation, std::span<const Value> args, bool repeat) {
    Interpreter::Timer timer;
    timer.repeat = repeat;
    std::size_t next = 1;
    Object* first = arg(args, 0).objectOrNull();
    if (!first) return Value();
    if (first->asFunction()) {
        timer.function = args[0];
    } else {
        timer.object = first;
        timer.method = activation.toString(arg(args, 1));
        next = 2;
    }
    if (args.size() <= next) return Value();
    timer.interval = activation.toNumber(args[next]);
    if (std::isnan(timer.interval)) timer.interval = 0;
    timer.args.assign(args.begin() + static_cast<std::ptrdiff_t>(next + 1), args.end());
    return activation.vm().addTimer(std::move(timer));
}

Value setInterval(Activation& activation, Object*, std::span<const Value> args) {
    return addTimer(activation, args, true);
}
Value setTimeout(Activation& activation, Object*, std::span<const Value> args) {
    return addTimer(activation, args, false);
}

Value clearTimer(Activation& activation, Object*, std::span<const Value> args) {
    if (!args.empty()) activation.vm().removeTimer(activation.toInt32(args[0]));
    return Value();
}

Value getTimer(Activation& activation, Object*, std::span<const Value>) {
    return std::floor(activation.vm().host().milliseconds());
}

// ASSetPropFlags(object, names, set, clear): names as "a,b", an array, or null for all.
Value asSetPropFlags(Activation& activation, Object*, std::span<const Value> args) {
    Object* object = arg(args, 0).objectOrNull();
    if (!object) return Value();
    const auto set = static_cast<std::uint32_t>(activation.toInt32(arg(args, 2)));
    const auto clear = static_cast<std::uint32_t>(activation.toInt32(arg(args, 3)));
    const auto apply = [&](Property& property) { property.flags = (property.flags & ~clear) | set; };
    const auto applyToProto = [&] { object->setProtoFlags((object->protoFlags() & ~clear) | set); };
    const Value names = arg(args, 1);
    if (names.isNull()) {
        for (Property& property : object->own().inOrder()) apply(property);
        applyToProto();
        return Value();
    }
    QStringList list;
    if (auto* array = dynamic_cast<ArrayObject*>(names.objectOrNull())) {
        for (const Value& name : array->values()) list << activation.toString(name);
    } else {
        list = activation.toString(names).split(QLatin1Char(','));
    }
    const Qt::CaseSensitivity cs = activation.caseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const QString& name : list) {
        if (name.compare(QLatin1String("__proto__"), cs) == 0) applyToProto();
        if (Property* property = object->own().find(name, activation.caseSensitive())) apply(*property);
    }
    return Value();
}

Value updateAfterEvent(Activation&, Object*, std::span<const Value>) { return Value(); }

}  // namespace

AVM1_GLOBAL_CLASS(GlobalFunctions, 1) {
    Object* global = vm.globals().global;
    vm.defineMethod(global, QStringLiteral("isNaN"), &isNaN);
    vm.defineMethod(global, QStringLiteral("isFinite"), &isFinite);
    vm.defineMethod(global, QStringLiteral("parseInt"), &parseInt);
    vm.defineMethod(global, QStringLiteral("parseFloat"), &parseFloat);
    vm.defineMethod(global, QStringLiteral("escape"), &escape);
    vm.defineMethod(global, QStringLiteral("unescape"), &unescape);
    vm.defineMethod(global, QStringLiteral("setInterval"), &setInterval);
    vm.defineMethod(global, QStringLiteral("clearInterval"), &clearTimer);
    vm.defineMethod(global, QStringLiteral("setTimeout"), &setTimeout, OnlySwf8Up);
    vm.defineMethod(global, QStringLiteral("clearTimeout"), &clearTimer, OnlySwf8Up);
    vm.defineMethod(global, QStringLiteral("getTimer"), &getTimer);
    vm.defineMethod(global, QStringLiteral("ASSetPropFlags"), &asSetPropFlags);
    vm.defineMethod(global, QStringLiteral("updateAfterEvent"), &updateAfterEvent);
    global->define(QStringLiteral("NaN"), Value(kNaN), DontEnum);
    global->define(QStringLiteral("Infinity"), Value(std::numeric_limits<double>::infinity()), DontEnum);
    // The player's own set-up scripts leave a helper variable behind as null.
    global->define(QStringLiteral("o"), Value(Null{}), DontEnum);
}

}  // namespace swf::avm1
