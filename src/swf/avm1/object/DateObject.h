// A Date: milliseconds since 1970-01-01 00:00 UTC, NaN when invalid.
#pragma once

#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

class DateObject : public Object {
public:
    DateObject(Object* proto, double time) : Object(proto), time(time) {}

    double time;
};

}  // namespace swf::avm1
