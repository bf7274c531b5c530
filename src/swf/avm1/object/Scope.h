// One link of a scope chain: the object whose properties are variables at that level.
#pragma once

#include "swf/avm1/object/Heap.h"
#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

class Scope : public Object {
public:
    enum class Kind : std::uint8_t {
        Global,  // _global: read, never written by an undeclared assignment
        Target,  // a clip's timeline: where undeclared variables go
        Local,   // a function call's locals (var, parameters, arguments)
        With,    // with (object) { ... }
    };
    Scope(Kind kind, Object* values, Scope* parent) : kind_(kind), values_(values), parent_(parent) {}

    Kind kind() const { return kind_; }
    Object* values() const { return values_; }
    Scope* parent() const { return parent_; }

    void trace(Tracer& tracer) override {
        Object::trace(tracer);
        tracer.mark(values_);
        tracer.mark(parent_);
    }

private:
    Kind kind_;
    Object* values_;
    Scope* parent_;
};

}  // namespace swf::avm1
