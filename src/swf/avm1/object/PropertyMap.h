// The own properties of an object in the order they were made. Names compare with or without
// letter case: movies before SWF 7 do not tell "Name" from "name".
#pragma once

#include "swf/avm1/object/Property.h"

#include <QHash>
#include <vector>

namespace swf::avm1 {

class PropertyMap {
public:
    Property* find(const QString& name, bool caseSensitive);
    const Property* find(const QString& name, bool caseSensitive) const {
        return const_cast<PropertyMap*>(this)->find(name, caseSensitive);
    }
    // Adds a property at the end of the order; the caller checked that it does not exist.
    Property& add(const QString& name);
    void remove(const Property* property);
    void clear();

    std::size_t size() const { return properties_.size(); }
    bool empty() const { return properties_.empty(); }
    // Oldest first.
    const std::vector<Property>& inOrder() const { return properties_; }
    std::vector<Property>& inOrder() { return properties_; }

private:
    // Small maps are searched in order; larger ones through an index by folded name.
    static constexpr std::size_t kIndexFrom = 12;
    void rebuildIndex();

    std::vector<Property> properties_;
    QMultiHash<QString, int> index_;  // case-folded name -> position
    bool indexed_ = false;
};

}  // namespace swf::avm1
