// flash.filters: BitmapFilter and the filter classes built on it, from the tables of
// FilterProperties.cpp.
#include "swf/avm1/FilterProperties.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {

AVM1_GLOBAL_CLASS(FlashFilters, 3) { installFilterClasses(vm); }

}  // namespace swf::avm1
