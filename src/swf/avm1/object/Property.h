// One property of a script object: a value, or a getter/setter pair (addProperty), with flags.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>
#include <cstdint>

namespace swf::avm1 {

// Property flags as ASSetPropFlags sets them.
enum PropertyFlag : std::uint32_t {
    DontEnum = 1u << 0,
    DontDelete = 1u << 1,
    ReadOnly = 1u << 2,
    // Hidden from movies older than a version (the player's own classes use these).
    OnlySwf6Up = 1u << 7,
    IgnoreSwf6 = 1u << 8,
    OnlySwf7Up = 1u << 10,
    OnlySwf8Up = 1u << 12,
    OnlySwf9Up = 1u << 13,
    OnlySwf10Up = 1u << 14,
};

// Whether a property with `flags` exists for code of `swfVersion`.
inline bool visibleTo(std::uint32_t flags, int swfVersion) {
    if ((flags & OnlySwf6Up) && swfVersion < 6) return false;
    if ((flags & IgnoreSwf6) && swfVersion == 6) return false;
    if ((flags & OnlySwf7Up) && swfVersion < 7) return false;
    if ((flags & OnlySwf8Up) && swfVersion < 8) return false;
    if ((flags & OnlySwf9Up) && swfVersion < 9) return false;
    if ((flags & OnlySwf10Up) && swfVersion < 10) return false;
    return true;
}

class Object;

struct Property {
    QString name;
    Value value;
    Object* getter = nullptr;  // set for addProperty's virtual properties
    Object* setter = nullptr;
    std::uint32_t flags = 0;

    bool isVirtual() const { return getter != nullptr; }
};

}  // namespace swf::avm1
