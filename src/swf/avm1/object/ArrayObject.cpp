#include "swf/avm1/object/ArrayObject.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/object/Heap.h"

#include <cmath>

namespace swf::avm1 {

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

bool ArrayObject::getSpecial(Activation&, const QString& name, Value& out) {
    if (name == QLatin1String("length")) {
        out = static_cast<double>(elements.size());
        return true;
    }
    const auto index = indexOf(name);
    if (!index || *index >= elements.size()) return false;
    out = elements[*index];
    return true;
}

bool ArrayObject::setSpecial(Activation& activation, const QString& name, const Value& value) {
    if (name == QLatin1String("length")) {
        const double length = activation.toNumber(value);
        if (!std::isfinite(length) || length < 0) return true;
        elements.resize(std::min<std::size_t>(static_cast<std::size_t>(length), kMaxLength));
        return true;
    }
    const auto index = indexOf(name);
    if (!index || *index >= kMaxLength) return false;
    if (*index >= elements.size()) elements.resize(*index + 1);
    elements[*index] = value;
    return true;
}

bool ArrayObject::hasSpecial(Activation&, const QString& name) {
    if (name == QLatin1String("length")) return true;
    const auto index = indexOf(name);
    return index && *index < elements.size();
}

bool ArrayObject::deleteSpecial(Activation&, const QString& name) {
    const auto index = indexOf(name);
    if (!index || *index >= elements.size()) return false;
    elements[*index] = Value();
    return true;
}

void ArrayObject::specialKeys(Activation&, std::vector<QString>& keys) {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].isUndefined()) keys.push_back(QString::number(i));
}

void ArrayObject::trace(Tracer& tracer) {
    Object::trace(tracer);
    for (const Value& value : elements) tracer.mark(value);
}

}  // namespace swf::avm1
