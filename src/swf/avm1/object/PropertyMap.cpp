#include "swf/avm1/object/PropertyMap.h"

namespace swf::avm1 {

Property* PropertyMap::find(const QString& name, bool caseSensitive) {
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!indexed_) {
        for (Property& property : properties_)
            if (property.name.size() == name.size() && property.name.compare(name, sensitivity) == 0) return &property;
        return nullptr;
    }
    // The multi-hash keeps the newest entry first; the oldest match is the one made first.
    Property* found = nullptr;
    for (auto it = index_.constFind(name.toCaseFolded()); it != index_.cend() && it.key() == name.toCaseFolded();
         ++it) {
        Property& property = properties_[static_cast<std::size_t>(it.value())];
        if (property.name.compare(name, sensitivity) == 0 && (!found || &property < found)) found = &property;
    }
    return found;
}

Property& PropertyMap::add(const QString& name) {
    properties_.push_back(Property{name, {}, nullptr, nullptr, 0});
    if (indexed_)
        index_.insert(name.toCaseFolded(), static_cast<int>(properties_.size() - 1));
    else if (properties_.size() >= kIndexFrom)
        rebuildIndex();
    return properties_.back();
}

void PropertyMap::remove(const Property* property) {
    const auto position = property - properties_.data();
    if (position < 0 || static_cast<std::size_t>(position) >= properties_.size()) return;
    properties_.erase(properties_.begin() + position);
    if (indexed_) rebuildIndex();
}

void PropertyMap::clear() {
    properties_.clear();
    index_.clear();
    indexed_ = false;
}

void PropertyMap::rebuildIndex() {
    index_.clear();
    for (std::size_t i = 0; i < properties_.size(); ++i)
        index_.insert(properties_[i].name.toCaseFolded(), static_cast<int>(i));
    indexed_ = properties_.size() >= kIndexFrom;
}

}  // namespace swf::avm1
