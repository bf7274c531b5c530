#include "swf/avm1/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace swf::avm1 {

Value::Value(Object* o) {
    if (o)
        v_ = o;
    else
        v_ = Null{};
}

namespace {

// Decimal notation for exponents in [kMinDecimalExponent, 15); exponent notation elsewhere.
constexpr int kMinDecimalExponent = -5;

// "1.5e+20" from printf's "1.5e+020" or "1.5e+20": no leading zeros in the exponent.
QString tidyExponent(const char* text) {
    QString out = QString::fromLatin1(text);
    const qsizetype e = out.indexOf(QLatin1Char('e'));
    if (e < 0) return out;
    QString mantissa = out.left(e);
    const QChar sign = out.at(e + 1);
    QString digits = out.mid(e + 2);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    return mantissa + QLatin1Char('e') + sign + digits;
}

bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\v' || u == '\f';
}

// The longest prefix of `text` from `start` that reads as a decimal number; its length in `used`.
double decimalPrefix(const QString& text, qsizetype start, qsizetype& used) {
    qsizetype i = start;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    const qsizetype digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype fractionStart = i;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) {
        used = 0;
        return 0;
    }
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
        const qsizetype expStart = j;
        while (j < n && text[j].unicode() < 128 && text[j].isDigit()) ++j;
        if (j > expStart) i = j;
    }
    used = i - start;
    const QByteArray latin = text.mid(start, used).toLatin1();
    return std::strtod(latin.constData(), nullptr);
}

}  // namespace

QString numberToString(double number) {
    if (std::isnan(number)) return QStringLiteral("NaN");
    if (std::isinf(number)) return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (number == 0) return QStringLiteral("0");
    if (std::abs(number) < 1e15 && number == std::trunc(number))
        return QString::number(static_cast<std::int64_t>(number));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", number);
    // Rounding to 15 digits may change the exponent (9.99999999999999999e14 -> 1e15).
    const double rounded = std::strtod(buffer, nullptr);
    const int exponent = rounded == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(rounded))));
    if (exponent >= kMinDecimalExponent && exponent < 15) {
        // Decimal notation with up to 15 significant digits, trailing zeros dropped.
        const int decimals = std::max(0, 14 - exponent);
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
        QString text = QString::fromLatin1(buffer);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0'))) text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        return text;
    }
    std::snprintf(buffer, sizeof buffer, "%.14e", number);
    // Drop the mantissa's trailing zeros: 1.50000000000000e+20 -> 1.5e+20.
    QString text = tidyExponent(buffer);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
    }
    return mantissa + text.mid(e);
}

QString numberToString(double number, int radix) {
    if (radix == 10 || radix < 2 || radix > 36) return numberToString(number);
    if (!std::isfinite(number)) return numberToString(number);
    const std::int64_t whole = static_cast<std::int64_t>(std::trunc(number));
    if (whole == 0) return QStringLiteral("0");
    std::uint64_t magnitude = whole < 0 ? static_cast<std::uint64_t>(-whole) : static_cast<std::uint64_t>(whole);
    QString digits;
    while (magnitude > 0) {
        const int digit = static_cast<int>(magnitude % static_cast<std::uint64_t>(radix));
        digits.prepend(QLatin1Char(static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10)));
        magnitude /= static_cast<std::uint64_t>(radix);
    }
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

double stringToNumber(const QString& text, int swfVersion) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    qsizetype start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    if (swfVersion < 5) {
        // SWF 4 reads the number the text begins with, and 0 when there is none.
        qsizetype used = 0;
        const double value = decimalPrefix(text, start, used);
        return used ? value : 0;
    }
    // Blank text is 0 for SWF 5 and 6 movies, NaN from SWF 7 on.
    if (start == text.size()) return swfVersion >= 7 ? nan : 0;
    // Hexadecimal: "0x1F", "-0x1F".
    qsizetype i = start;
    bool negative = false;
    if (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
        (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        bool ok = false;
        const qint64 value = text.mid(i + 2).toLongLong(&ok, 16);
        if (!ok) return nan;
        // The player reads hexadecimal as a 32-bit signed integer.
        const double result = static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
        return negative ? -result : result;
    }
    const QStringView rest = QStringView(text).mid(start);
    if (rest == QLatin1String("Infinity") || rest == QLatin1String("+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (rest == QLatin1String("-Infinity")) return -std::numeric_limits<double>::infinity();
    qsizetype used = 0;
    const double value = decimalPrefix(text, start, used);
    if (used == 0) return nan;
    qsizetype end = start + used;
    while (end < text.size() && isSpace(text[end])) ++end;
    return end == text.size() ? value : nan;
}

std::int32_t toInt32(double number) { return static_cast<std::int32_t>(toUint32(number)); }

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    const double truncated = std::trunc(number);
    const double modulo = std::fmod(truncated, 4294967296.0);
    const double positive = modulo < 0 ? modulo + 4294967296.0 : modulo;
    return static_cast<std::uint32_t>(positive);
}

}  // namespace swf::avm1
