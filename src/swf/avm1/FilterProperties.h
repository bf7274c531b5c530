// The classes of flash.filters as tables: each class's defaults, the properties its prototype
// shows (getters and setters over FilterObject's fields, with the player's coercions and limits)
// and the order its constructor takes them in. Shared by the class files and by the display
// object properties that hand filters to scripts.
#pragma once

#include "swf/avm1/object/FilterObject.h"

#include <QString>

namespace swf::avm1 {

class Activation;
class Interpreter;

// Installs flash.filters: BitmapFilter and the filter classes built on it.
void installFilterClasses(Interpreter& vm);

// A new script object for a display object's filter record.
Object* newFilterObject(Activation& activation, const Filter& filter);
// The drawable record of a script's filter object, if it is one.
std::optional<Filter> filterOf(const Value& value);

// A display object's list of filter records as a script's array, and back: elements that are no
// drawable filter are left out.
Value filterArray(Activation& activation, const FilterList& filters);
FilterList filterListOf(Activation& activation, const Value& value);

}  // namespace swf::avm1
