// A script object: its own properties, its prototype (__proto__), watchers, and the hooks that
// special objects (arrays, clips, functions, dates...) override. Objects live in the Heap, which
// frees those nothing reaches; they are handled by plain pointers.
#pragma once

#include "swf/avm1/Value.h"
#include "swf/avm1/object/PropertyMap.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace swf::avm1 {

class Activation;
class FunctionObject;
class Tracer;

class Object {
public:
    explicit Object(Object* proto = nullptr) : proto_(proto) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Object* proto() const { return proto_; }
    void setProto(Object* proto) {
        proto_ = proto;
        plainProto_ = Value();
    }
    // What __proto__ reads: the prototype, or whatever else a script stored there (a number, null);
    // a value that is no object leaves the object without a prototype.
    Value protoValue() const { return proto_ ? Value(proto_) : plainProto_; }
    void setProtoValue(const Value& value) {
        proto_ = value.objectOrNull();
        plainProto_ = proto_ ? Value() : value;
    }
    // __proto__ has flags like any property (hidden from for..in and not deletable at first);
    // ASSetPropFlags may change them.
    std::uint32_t protoFlags() const { return protoFlags_; }
    void setProtoFlags(std::uint32_t flags) { protoFlags_ = flags; }

    PropertyMap& own() { return own_; }
    const PropertyMap& own() const { return own_; }

    // A plain property, made or replaced, with flags (the player's classes install themselves so).
    void define(const QString& name, const Value& value, std::uint32_t flags = 0);

    // What `typeof` says: "object" unless the kind says otherwise.
    virtual QString typeOf() const { return QStringLiteral("object"); }
    virtual FunctionObject* asFunction() { return nullptr; }

    // Special properties the object answers itself (an array's length and elements, a clip's _x
    // and children). True when handled.
    virtual bool getSpecial(Activation& activation, const QString& name, Value& out) {
        (void)activation, (void)name, (void)out;
        return false;
    }
    virtual bool setSpecial(Activation& activation, const QString& name, const Value& value) {
        (void)activation, (void)name, (void)value;
        return false;
    }
    virtual bool hasSpecial(Activation& activation, const QString& name) {
        (void)activation, (void)name;
        return false;
    }
    virtual bool deleteSpecial(Activation& activation, const QString& name) {
        (void)activation, (void)name;
        return false;
    }
    // Told before an assignment stores an own property `name`, whether it exists or not (an
    // array moves its length).
    virtual void willStore(Activation& activation, const QString& name) { (void)activation, (void)name; }
    // Names of special properties for for..in (oldest first; listed after the own properties).
    virtual void specialKeys(Activation& activation, std::vector<QString>& keys) { (void)activation, (void)keys; }

    // Marks the objects this one refers to; kinds with references of their own extend it.
    virtual void trace(Tracer& tracer);

    struct Watch {
        Object* callback = nullptr;
        Value userData;
    };
    // watch()/unwatch(): callbacks run before a property is set and choose the value stored.
    std::map<QString, Watch>* watchers() const { return watchers_.get(); }
    std::map<QString, Watch>& ensureWatchers();

    bool marked = false;  // used by the heap's collector only

private:
    Object* proto_;
    Value plainProto_;
    std::uint32_t protoFlags_ = DontEnum | DontDelete;
    PropertyMap own_;
    std::unique_ptr<std::map<QString, Watch>> watchers_;
};

}  // namespace swf::avm1
