#include "swf/avm1/object/Enumeration.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/object/Object.h"

#include <QSet>

namespace swf::avm1 {

std::vector<QString> enumerableNames(Activation& activation, Object* object) {
    std::vector<QString> names;
    QSet<QString> seen;
    const bool cs = activation.caseSensitive();
    int guard = 0;
    for (Object* o = object; o && guard < 256; o = o->proto(), ++guard) {
        // The player lists the most recently made properties first.
        std::vector<QString> level;
        o->specialKeys(activation, level);
        const auto& properties = o->own().inOrder();
        for (auto it = properties.rbegin(); it != properties.rend(); ++it) {
            const QString key = cs ? it->name : it->name.toCaseFolded();
            if (seen.contains(key)) continue;
            seen.insert(key);
            if ((it->flags & DontEnum) || !visibleTo(it->flags, activation.swfVersion())) continue;
            names.push_back(it->name);
        }
        for (auto it = level.rbegin(); it != level.rend(); ++it) {
            const QString key = cs ? *it : it->toCaseFolded();
            if (seen.contains(key)) continue;
            seen.insert(key);
            names.push_back(*it);
        }
    }
    return names;
}

void pushEnumeration(Activation& activation, Object* object) {
    activation.push(Value());
    if (!object) return;
    for (const QString& name : enumerableNames(activation, object)) activation.push(Value(name));
}

}  // namespace swf::avm1
