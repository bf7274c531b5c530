#include "swf/avm1/object/Instances.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/ArrayObject.h"

namespace swf::avm1 {
namespace {

// Where a prototype keeps the interfaces its class implements; no script can name it.
const QString& interfacesKey() {
    static const QString key = QStringLiteral("\u0001interfaces");
    return key;
}

bool implementsInterface(Activation& activation, Object* prototype, Object* constructor, int depth) {
    if (!prototype || depth > 32) return false;
    const Property* list = prototype->own().find(interfacesKey(), true);
    auto* array = list ? dynamic_cast<ArrayObject*>(list->value.objectOrNull()) : nullptr;
    if (!array) return false;
    for (const Value& item : array->values()) {
        Object* candidate = item.objectOrNull();
        if (!candidate) continue;
        if (candidate == constructor) return true;
        // An interface may extend others.
        Object* candidatePrototype = activation.getMember(item, QStringLiteral("prototype")).objectOrNull();
        if (implementsInterface(activation, candidatePrototype, constructor, depth + 1)) return true;
    }
    return false;
}

}  // namespace

bool isInstanceOf(Activation& activation, const Value& object, const Value& constructor) {
    Object* instance = object.objectOrNull();
    Object* function = constructor.objectOrNull();
    if (!instance || !function) return false;
    Object* prototype = activation.getMember(constructor, QStringLiteral("prototype")).objectOrNull();
    int guard = 0;
    for (Object* o = instance->proto(); o && guard < 256; o = o->proto(), ++guard) {
        if (o == prototype) return true;
        if (implementsInterface(activation, o, function, 0)) return true;
    }
    return false;
}

void addInterfaces(Activation& activation, Object* constructor, const std::vector<Value>& interfaces) {
    Object* prototype = activation.getMember(Value(constructor), QStringLiteral("prototype")).objectOrNull();
    if (!prototype) return;
    prototype->define(interfacesKey(), Value(activation.vm().newArray(interfaces)), DontEnum | DontDelete);
}

}  // namespace swf::avm1
