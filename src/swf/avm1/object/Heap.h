// Owns every script object and frees those that nothing reaches. Collection runs only between
// frames, when no script is running, so objects held in C++ locals during a script are safe.
#pragma once

#include "swf/avm1/Value.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace swf::avm1 {

class Object;

// Collects the objects reachable from the roots, without recursion (long chains are common).
class Tracer {
public:
    void mark(Object* object);
    void mark(const Value& value) {
        if (value.isObject()) mark(value.asObject());
    }

private:
    friend class Heap;
    std::vector<Object*> pending_;
};

class Heap {
public:
    ~Heap();

    template <typename T, typename... Args>
    T* make(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);  // owned by objects_ from here on
        objects_.push_back(object);
        return object;
    }

    // Frees every object that `roots` does not mark, directly or through other objects.
    void collect(const std::function<void(Tracer&)>& roots);
    std::size_t size() const { return objects_.size(); }
    // Objects made since the last collection.
    std::size_t growth() const { return objects_.size() - survivors_; }

private:
    std::vector<Object*> objects_;
    std::size_t survivors_ = 0;
};

}  // namespace swf::avm1
