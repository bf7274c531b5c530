// Arrays: objects whose elements are ordinary properties named "0", "1", ..., with a length the
// player keeps as a 32-bit integer. Storing an element at or past the length moves the length
// past it; shortening the length deletes the elements it cuts off. Holes are missing properties,
// and elements enumerate in the order they were made, as other properties do.
#pragma once

#include "swf/avm1/object/Object.h"

#include <cstdint>
#include <optional>

namespace swf::avm1 {

class ArrayObject : public Object {
public:
    using Object::Object;

    std::int32_t length() const { return length_; }
    // The length as a count of places: 0 when the length is negative.
    std::size_t size() const { return length_ > 0 ? static_cast<std::size_t>(length_) : 0; }
    void setLength(std::int32_t length);

    // The element at `index`: its own property, undefined in a hole.
    Value at(std::size_t index) const;
    // Stores an element as an assignment would (a new element goes last in the order).
    void set(std::size_t index, const Value& value);
    // Stores an element made anew: an existing one is dropped first, so it moves last in the order
    // and loses its flags; a DontDelete one stays where it is (a read-only one keeps its value too).
    void replace(std::size_t index, const Value& value);
    // Drops an element unless it is DontDelete; so does a shorter length.
    void remove(std::size_t index);
    void push(const Value& value);
    // Elements 0 .. size-1, holes as undefined; replaced by `values` in `assign`.
    std::vector<Value> values() const;
    void assign(const std::vector<Value>& values);

    bool getSpecial(Activation& activation, const QString& name, Value& out) override;
    bool setSpecial(Activation& activation, const QString& name, const Value& value) override;
    bool hasSpecial(Activation& activation, const QString& name) override;
    void willStore(Activation& activation, const QString& name) override;

    // The element index a property name stands for ("0", "17"), if any.
    static std::optional<std::size_t> indexOf(const QString& name);
    // A property name read as a 32-bit integer, as the length rules read it: an optional minus
    // and digits, wrapping around past 32 bits ("4294967296" is 0).
    static std::optional<std::int32_t> wrappedIndexOf(const QString& name);
    // Arrays longer than this are refused, so `a.length = 4e9` or a loop of pushes cannot exhaust
    // memory through the methods that visit every place.
    static constexpr std::size_t kMaxLength = 1u << 24;

private:
    std::int32_t length_ = 0;
};

}  // namespace swf::avm1
