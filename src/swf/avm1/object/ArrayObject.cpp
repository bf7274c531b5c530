/*
 * Keeps an array's elements as ordinary own properties named by their decimal index, with the
 * length held apart in length_. indexOf decides which names are element indexes. set, push and
 * stores seen by willStore move the length past the index written, and a shorter length set
 * through setLength removes the elements it cuts off, except those marked DontDelete. length is
 * answered by getSpecial and setSpecial instead of being stored as a property.
 */
#include "swf/avm1/object/ArrayObject.h"

#include "swf/avm1/Activation.h"

#include <algorithm>

namespace swf::avm1 {

namespace {
// Elements that survive deletion.
bool isProtected(const Property& property) { return property.flags & DontDelete; }
}  // namespace

// Only canonical decimal names count: at most 10 digits and no leading zero, so "7" and "0" are
// indexes while "07", "-1" and "" are not.
std::optional<std::size_t> ArrayObject::indexOf(const QString& name) {
    if (name.isEmpty() || name.size() > 10) return std::nullopt;
    if (name.size() > 1 && name[0] == QLatin1Char('0')) return std::nullopt;
    std::size_t index = 0;
    for (QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(c.unicode() - '0');
    }
    return index;
}

// Reads an optional minus and digits with 32-bit unsigned wraparound, then takes the result as
// signed: "-1" gives -1 and "4294967297" wraps to 1.
std::optional<std::int32_t> ArrayObject::wrappedIndexOf(const QString& name) {
    qsizetype start = name.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == name.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (qsizetype i = start; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10u + static_cast<std::uint32_t>(c.unicode() - '0');
    }
    // Negating in unsigned arithmetic wraps instead of overflowing.
    if (start) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// Only a shortening removes anything; a longer length just stores length_, leaving indexes that at
// reads as an empty Value.
void ArrayObject::setLength(std::int32_t length) {
    if (length < length_) {
        // Cuts off the elements in [max(length, 0), old length); names outside that stay.
        const std::size_t from = static_cast<std::size_t>(std::max(length, 0));
        const std::size_t to = static_cast<std::size_t>(std::max(length_, 0));
        // The properties that stay are put back in their order in one pass: taking the others
        // out one by one would index the map again for each.
        std::vector<Property> kept;
        for (const Property& property : own().inOrder()) {
            const auto index = indexOf(property.name);
            if (!index || *index < from || *index >= to || isProtected(property)) kept.push_back(property);
        }
        // When nothing was cut, the map is left untouched.
        if (kept.size() < own().size()) {
            own().clear();
            // add makes the entry and the moved Property replaces it, keeping its flags and value.
            for (Property& property : kept) own().add(property.name) = std::move(property);
        }
    }
    length_ = length;
}

// A missing or virtual property reads as an empty Value.
Value ArrayObject::at(std::size_t index) const {
    const Property* property = own().find(QString::number(index), true);
    return property && !property->isVirtual() ? property->value : Value();
}

void ArrayObject::set(std::size_t index, const Value& value) {
    const QString name = QString::number(index);
    if (Property* property = own().find(name, true))
        property->value = value;
    else
        own().add(name).value = value;
    // An index at or past kMaxLength is stored but leaves the length alone.
    if (index < kMaxLength && static_cast<std::int32_t>(index) >= length_)
        setLength(static_cast<std::int32_t>(index) + 1);
}

// An ordinary element is removed and stored again, losing its flags; a DontDelete one keeps its
// property and only has its value overwritten when not ReadOnly; a virtual one is left as it is.
void ArrayObject::replace(std::size_t index, const Value& value) {
    Property* property = own().find(QString::number(index), true);
    if (!property || (!isProtected(*property) && !property->isVirtual())) {
        remove(index);
        set(index, value);
    } else if (!(property->flags & ReadOnly) && !property->isVirtual()) {
        property->value = value;
    }
}

// DontDelete elements stay, and the length does not change either way.
void ArrayObject::remove(std::size_t index) {
    if (const Property* property = own().find(QString::number(index), true); property && !isProtected(*property))
        own().remove(property);
}

void ArrayObject::push(const Value& value) {
    // A push once size() has reached kMaxLength adds nothing.
    if (size() < kMaxLength) set(size(), value);
}

// Reads each index from 0 below size(), capped at kMaxLength, so holes come out as empty Values.
std::vector<Value> ArrayObject::values() const {
    std::vector<Value> out;
    const std::size_t count = std::min(size(), kMaxLength);
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(at(i));
    return out;
}

void ArrayObject::assign(const std::vector<Value>& values) {
    // setLength(0) first removes every deletable element, so only DontDelete elements at indexes
    // not written again outlive the assignment.
    setLength(0);
    for (std::size_t i = 0; i < values.size() && i < kMaxLength; ++i) set(i, values[i]);
}

bool ArrayObject::getSpecial(Activation&, const QString& name, Value& out) {
    if (name != QLatin1String("length")) return false;
    out = static_cast<double>(length_);
    return true;
}

bool ArrayObject::setSpecial(Activation& activation, const QString& name, const Value& value) {
    if (name != QLatin1String("length")) return false;
    setLength(activation.toInt32(value));
    return true;
}

// A store at or past the length moves the length just past it; when that wraps to a smaller
// length, the elements it cuts off go as for any shortening.
void ArrayObject::willStore(Activation&, const QString& name) {
    // Storing to "5" on length 3 sets the length to 6; "2147483647" turns the +1 into -2147483648,
    // a shortening that removes every deletable element.
    if (const auto index = wrappedIndexOf(name); index && *index >= length_)
        setLength(static_cast<std::int32_t>(static_cast<std::uint32_t>(*index) + 1u));
}

// Only length is special here; element names are ordinary properties.
bool ArrayObject::hasSpecial(Activation&, const QString& name) { return name == QLatin1String("length"); }

}  // namespace swf::avm1
