#include "swf/runtime/DisplayList.h"

#include "swf/runtime/InstanceRegistry.h"

namespace swf {

DisplayObject::DisplayObject() = default;
DisplayObject::DisplayObject(DisplayObject&&) noexcept = default;
DisplayObject& DisplayObject::operator=(DisplayObject&&) noexcept = default;
DisplayObject::~DisplayObject() = default;

SpriteInstance::~SpriteInstance() {
    if (registry_) registry_->remove(this);
}

const DisplayObject* DisplayList::at(int depth) const {
    const auto it = objects_.find(depth);
    return it == objects_.end() ? nullptr : &it->second;
}

DisplayObject* DisplayList::at(int depth) {
    const auto it = objects_.find(depth);
    return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace swf
