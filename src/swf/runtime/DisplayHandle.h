// A reference a script keeps to a display object across frames: it reports "gone" (null) once
// the object was taken off the tree or destroyed, instead of dangling.
#pragma once

#include "swf/runtime/DisplayObject.h"

#include <memory>

namespace swf {

class DisplayHandle {
public:
    DisplayHandle() = default;
    explicit DisplayHandle(DisplayObject& object) : object_(object.weak_from_this()) {}

    // The object while it is on the tree; null once it is gone.
    DisplayObject* get() const {
        DisplayObject* object = object_.lock().get();
        return object && !object->removed() ? object : nullptr;
    }
    // The object while it exists at all, even off the tree (for its last known name and path).
    DisplayObject* evenIfRemoved() const { return object_.lock().get(); }
    bool gone() const { return get() == nullptr; }

private:
    std::weak_ptr<DisplayObject> object_;
};

}  // namespace swf
