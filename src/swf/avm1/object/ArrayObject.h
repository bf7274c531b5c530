// Arrays: elements kept densely with the length; other properties as on any object.
#pragma once

#include "swf/avm1/object/Object.h"

#include <optional>

namespace swf::avm1 {

class ArrayObject : public Object {
public:
    using Object::Object;

    std::vector<Value> elements;

    bool getSpecial(Activation& activation, const QString& name, Value& out) override;
    bool setSpecial(Activation& activation, const QString& name, const Value& value) override;
    bool hasSpecial(Activation& activation, const QString& name) override;
    bool deleteSpecial(Activation& activation, const QString& name) override;
    void specialKeys(Activation& activation, std::vector<QString>& keys) override;
    void trace(Tracer& tracer) override;

    // The element index a property name stands for ("0", "17"), if any.
    static std::optional<std::size_t> indexOf(const QString& name);
    // Lengths past this are refused, so `a.length = 4e9` cannot exhaust memory.
    static constexpr std::size_t kMaxLength = 1u << 24;
};

}  // namespace swf::avm1
