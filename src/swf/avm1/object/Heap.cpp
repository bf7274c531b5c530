#include "swf/avm1/object/Heap.h"

#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

void Tracer::mark(Object* object) {
    if (!object || object->marked) return;
    object->marked = true;
    pending_.push_back(object);
}

Heap::~Heap() {
    for (Object* object : objects_) delete object;
}

void Heap::collect(const std::function<void(Tracer&)>& roots) {
    Tracer tracer;
    roots(tracer);
    while (!tracer.pending_.empty()) {
        Object* object = tracer.pending_.back();
        tracer.pending_.pop_back();
        object->trace(tracer);
    }
    std::size_t kept = 0;
    for (Object* object : objects_) {
        if (object->marked) {
            object->marked = false;
            objects_[kept++] = object;
        } else {
            delete object;
        }
    }
    objects_.resize(kept);
    survivors_ = kept;
}

}  // namespace swf::avm1
