#include "swf/avm1/object/Enumeration.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/object/Object.h"

#include <QSet>

namespace swf::avm1 {

std::vector<QString> enumerableNames(Activation& activation, Object* object) {
    std::vector<QString> names;
    QSet<QString> seen;
    const bool cs = activation.caseSensitive();
    // A name is listed once, at the first object of the chain that has it, even when that one
    // hides it from for..in.
    const auto visit = [&](const QString& name, bool listed) {
        const QString key = cs ? name : name.toCaseFolded();
        if (seen.contains(key)) return;
        seen.insert(key);
        if (listed) names.push_back(name);
    };
    int guard = 0;
    for (Object* o = object; o && guard < 256; o = o->proto(), ++guard) {
        // Oldest first: for..in takes names from the top of the stack, so the newest comes out
        // first, as in the player.
        std::vector<QString> special;
        o->specialKeys(activation, special);
        for (const QString& name : special) visit(name, true);
        for (const Property& property : o->own().inOrder())
            visit(property.name, !(property.flags & DontEnum) && visibleTo(property.flags, activation.swfVersion()));
    }
    return names;
}

void pushEnumeration(Activation& activation, Object* object) {
    activation.push(Value());
    if (!object) return;
    for (const QString& name : enumerableNames(activation, object)) activation.push(Value(name));
}

}  // namespace swf::avm1
