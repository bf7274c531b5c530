// The string actions of SWF 4 (StringAdd, StringExtract...) and their multibyte forms. Strings are
// held as text, so both forms count characters.
#include "swf/avm1/Activation.h"
#include "swf/avm1/actions/Actions.h"

#include <cmath>

namespace swf::avm1::actions {
namespace {

// StringExtract's 1-based index and count: an index below 1 counts from 1, a negative count
// takes the rest.
QString extract(const QString& text, double index, double count) {
    // Finite numbers are taken as 32-bit integers: 4294967303 is 7.
    if (std::isfinite(index)) index = toInt32(index);
    // An infinite or NaN count skips the conversion and reaches the checks below as it is.
    if (std::isfinite(count)) count = toInt32(count);
    // An index of 1 starts at element 0, and a NaN or infinite index starts at 0 too. For example,
    // "hello" with index 2 and count 3 gives start 1 and the result "ell".
    qsizetype start = std::isfinite(index) ? static_cast<qsizetype>(std::trunc(index)) - 1 : 0;
    if (start < 0) start = 0;
    // A start at or past the end gives an empty string, whatever the count is.
    if (start >= text.size()) return QString();
    // NaN, negative or negative-infinite counts take the rest. A positive infinite count is cut to
    // the rest by the min below.
    if (std::isnan(count) || count < 0) return text.mid(start);
    const double available = static_cast<double>(text.size() - start);
    return text.mid(start, static_cast<qsizetype>(std::min(std::trunc(count), available)));
}

// The count is on top, then the index, then the string.
Flow extractAction(Activation& activation) {
    const double count = activation.toNumber(activation.pop());
    const double index = activation.toNumber(activation.pop());
    const QString text = activation.toString(activation.pop());
    activation.push(Value(extract(text, index, count)));
    return Flow::Next;
}

Flow lengthAction(Activation& activation) {
    // The length is in UTF-16 code units, as QString::size counts them, so a surrogate pair counts
    // as 2.
    activation.push(Value(static_cast<double>(activation.toString(activation.pop()).size())));
    return Flow::Next;
}

Flow codeOfFirst(Activation& activation) {
    const QString text = activation.toString(activation.pop());
    // An empty string gives code 0.
    if (text.isEmpty()) {
        activation.push(Value(0.0));
        return Flow::Next;
    }
    // Half of a surrogate pair is no character of its own: the replacement character's code.
    const QChar first = text.at(0);
    activation.push(Value(static_cast<double>(first.isSurrogate() ? 0xFFFD : first.unicode())));
    return Flow::Next;
}

Flow characterOf(Activation& activation) {
    const double code = activation.toNumber(activation.pop());
    // The code is taken modulo 65536, so 65601 gives 65 ('A') and -1 gives 0xFFFF.
    auto unit = static_cast<char16_t>(toUint32(code) & 0xFFFF);
    if (QChar::isSurrogate(unit)) unit = 0xFFFD;  // half a pair alone is no character
    // Code 0, and so also 65536, gives an empty string rather than a NUL character.
    activation.push(Value(unit == 0 ? QString() : QString(QChar(unit))));
    return Flow::Next;
}

}  // namespace

// QString equality compares code units exactly, so letter case matters.
Flow stringEquals(Activation& activation, const Action&, Control&) {
    const QString b = activation.toString(activation.pop());
    const QString a = activation.toString(activation.pop());
    pushBoolean(activation, a == b);
    return Flow::Next;
}

// The plain and multibyte forms share one helper each, so they behave alike.
Flow stringLength(Activation& activation, const Action&, Control&) { return lengthAction(activation); }
Flow mbStringLength(Activation& activation, const Action&, Control&) { return lengthAction(activation); }
Flow stringExtract(Activation& activation, const Action&, Control&) { return extractAction(activation); }
Flow mbStringExtract(Activation& activation, const Action&, Control&) { return extractAction(activation); }
Flow charToAscii(Activation& activation, const Action&, Control&) { return codeOfFirst(activation); }
Flow mbCharToAscii(Activation& activation, const Action&, Control&) { return codeOfFirst(activation); }
Flow asciiToChar(Activation& activation, const Action&, Control&) { return characterOf(activation); }
Flow mbAsciiToChar(Activation& activation, const Action&, Control&) { return characterOf(activation); }

// a was pushed first and b last, so a comes first in the result.
Flow stringAdd(Activation& activation, const Action&, Control&) {
    const QString b = activation.toString(activation.pop());
    const QString a = activation.toString(activation.pop());
    activation.push(Value(a + b));
    return Flow::Next;
}

// QString's < compares UTF-16 code unit values, with no locale, so "Z" is less than "a".
Flow stringLess(Activation& activation, const Action&, Control&) {
    const QString b = activation.toString(activation.pop());
    const QString a = activation.toString(activation.pop());
    pushBoolean(activation, a < b);
    return Flow::Next;
}

Flow stringGreater(Activation& activation, const Action&, Control&) {
    const QString b = activation.toString(activation.pop());
    const QString a = activation.toString(activation.pop());
    pushBoolean(activation, a > b);
    return Flow::Next;
}

}  // namespace swf::avm1::actions
