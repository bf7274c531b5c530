// `super` inside a method: looks members up from the prototype above the one the method was found
// on, and calls them on the same `this`; called itself, it runs the superclass's constructor.
#pragma once

#include "swf/avm1/object/FunctionObject.h"

namespace swf::avm1 {

class SuperObject : public FunctionObject {
public:
    // `home` is the prototype the running method was found on.
    SuperObject(Object* thisObject, Object* home) : FunctionObject(nullptr), this_(thisObject), home_(home) {}

    Object* thisObject() const { return this_; }
    // Where member lookups start: the prototype above `home`.
    Object* lookupStart() const { return home_ ? home_->proto() : nullptr; }

    QString typeOf() const override { return QStringLiteral("object"); }
    Value call(Activation& caller, Object* thisObject, std::span<const Value> args) override;
    void trace(Tracer& tracer) override;

private:
    Object* this_;
    Object* home_;
};

}  // namespace swf::avm1
