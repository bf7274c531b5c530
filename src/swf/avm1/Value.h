// A script value: undefined, null, a boolean, a number, a string or an object reference, with
// the conversions that need no script to run (those that may call valueOf or toString live in
// Activation). Objects are owned by the heap; a Value only points at one.
#pragma once

#include <QString>
#include <cstdint>
#include <variant>

namespace swf::avm1 {

class Object;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value {
public:
    enum class Type : std::uint8_t { Undefined, Null, Boolean, Number, String, Object };

    Value() = default;
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(const QString& s) : v_(s) {}
    Value(QString&& s) : v_(std::move(s)) {}
    Value(const char*) = delete;  // say QStringLiteral, so the text's encoding is clear
    Value(Object* o);             // null pointer becomes null

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isNullish() const { return type() <= Type::Null; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isObject() const { return type() == Type::Object; }

    bool asBoolean() const { return std::get<bool>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const QString& asString() const { return std::get<QString>(v_); }
    Object* asObject() const { return std::get<Object*>(v_); }
    Object* objectOrNull() const { return isObject() ? asObject() : nullptr; }

    bool operator==(const Value& other) const = default;  // identity for objects, NaN != NaN

private:
    std::variant<Undefined, Null, bool, double, QString, Object*> v_;
};

// Number to text as the player prints it: up to 15 significant digits, exponent forms for very
// large and very small numbers, "NaN", "Infinity", "-Infinity"; -0 prints as "0".
QString numberToString(double number);
// Number to text in a radix from 2 to 36 (Number.prototype.toString(radix)); integers only,
// fractions are dropped as the player does.
QString numberToString(double number, int radix);

// Text to number. From SWF 5 on: leading whitespace is skipped, "0x" hexadecimal is read,
// trailing text makes NaN and the empty string is NaN (0 before SWF 5... see the implementation).
double stringToNumber(const QString& text, int swfVersion);

// ToInt32 and ToUint32 of the language: modulo 2^32, NaN and infinities give 0.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

}  // namespace swf::avm1
