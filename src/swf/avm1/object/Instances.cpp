#include "swf/avm1/object/Instances.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/StageObject.h"

namespace swf::avm1 {
namespace {

// Where a prototype keeps the prototypes of the interfaces its class implements; no script can
// name it.
const QString& interfacesKey() {
    static const QString key = QStringLiteral("\u0001interfaces");
    return key;
}

bool isGoneClip(Object* object) {
    auto* clip = dynamic_cast<StageObject*>(object);
    return clip && !clip->display();
}

// What a class's own `prototype` holds, read as stored: no getter runs, no version hides it, and
// a prototype's prototype does not count.
Value storedPrototype(Object* constructor) {
    const Property* property = constructor->own().find(QStringLiteral("prototype"), true);
    return property ? property->value : Value();
}

// A primitive as an object made by the constructor the movie now has for its type (a movie may
// replace _global.String), so that constructor runs; objects stay themselves.
Object* constructedObject(Activation& activation, const Value& value) {
    const char* type = value.isString()    ? "String"
                       : value.isNumber()  ? "Number"
                       : value.isBoolean() ? "Boolean"
                                           : nullptr;
    if (!type) return value.objectOrNull();
    const Value constructor = activation.getMember(Value(activation.vm().globals().global), QLatin1String(type));
    const Value args[] = {value};
    return activation.construct(constructor, args).objectOrNull();
}

bool implementsInterface(Object* prototype, Object* target, int depth) {
    if (!prototype || depth > 32) return false;
    const Property* list = prototype->own().find(interfacesKey(), true);
    auto* array = list ? dynamic_cast<ArrayObject*>(list->value.objectOrNull()) : nullptr;
    if (!array) return false;
    for (const Value& item : array->values()) {
        // An interface may implement others.
        if (item.objectOrNull() == target || implementsInterface(item.objectOrNull(), target, depth + 1)) return true;
    }
    return false;
}

}  // namespace

bool isInstanceOf(Activation& activation, const Value& object, const Value& constructor) {
    // A primitive is an instance of nothing, and is not converted to find out.
    Object* instance = object.objectOrNull();
    if (!instance) return false;
    Object* function = constructedObject(activation, constructor);
    if (!function || isGoneClip(function)) return false;
    Object* prototype = constructedObject(activation, storedPrototype(function));
    // A clip that left the stage is an instance of nothing, though the class was converted first.
    if (isGoneClip(instance)) return false;
    // Prototype chains hold plain objects: a clip named as a prototype is never found on one.
    if (!prototype || dynamic_cast<StageObject*>(prototype)) return false;
    int guard = 0;
    for (Object* o = instance->proto(); o && guard < 256; o = o->proto(), ++guard) {
        if (o == prototype) return true;
        if (implementsInterface(o, prototype, 0)) return true;
    }
    return false;
}

Value castTo(Activation& activation, const Value& object, const Value& constructor) {
    if (object.isNullish()) return Value(Null{});
    // A primitive is converted, as the constructor of its type sees, and then casts to nothing.
    if (!object.isObject()) {
        constructedObject(activation, object);
        return Value(Null{});
    }
    return isInstanceOf(activation, object, constructor) ? object : Value(Null{});
}

void addInterfaces(Activation& activation, Object* constructor, const std::vector<Value>& interfaces) {
    Object* prototype = storedPrototype(constructor).objectOrNull();
    // Only a class's first list of interfaces counts; an empty one is none.
    if (!prototype || interfaces.empty() || prototype->own().find(interfacesKey(), true)) return;
    // The interfaces' prototypes are taken now: one given to an interface later is not seen.
    std::vector<Value> prototypes;
    for (const Value& item : interfaces)
        if (Object* interface = item.objectOrNull()) prototypes.push_back(storedPrototype(interface));
    prototype->define(interfacesKey(), Value(activation.vm().newArray(std::move(prototypes))), DontEnum | DontDelete);
}

}  // namespace swf::avm1
