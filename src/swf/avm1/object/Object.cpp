#include "swf/avm1/object/Object.h"

#include "swf/avm1/object/Heap.h"

namespace swf::avm1 {

void Object::define(const QString& name, const Value& value, std::uint32_t flags) {
    Property* property = own_.find(name, true);
    if (!property) property = &own_.add(name);
    property->value = value;
    property->getter = property->setter = nullptr;
    property->flags = flags;
}

std::map<QString, Object::Watch>& Object::ensureWatchers() {
    if (!watchers_) watchers_ = std::make_unique<std::map<QString, Watch>>();
    return *watchers_;
}

void Object::trace(Tracer& tracer) {
    tracer.mark(proto_);
    for (const Property& property : own_.inOrder()) {
        tracer.mark(property.value);
        tracer.mark(property.getter);
        tracer.mark(property.setter);
    }
    if (watchers_)
        for (const auto& [name, watch] : *watchers_) {
            tracer.mark(watch.callback);
            tracer.mark(watch.userData);
        }
}

}  // namespace swf::avm1
