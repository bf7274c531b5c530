// The FILTERLIST of PlaceObject3 (and of the filter records scripts never see in files).
#pragma once

#include "swf/format/Filters.h"
#include "swf/io/ByteReader.h"

namespace swf {

// A count byte and that many filters. An unknown filter id is an error: its length is unknown,
// so nothing after it can be read.
Result<FilterList> parseFilterList(ByteReader& reader);
Result<Filter> parseFilter(ByteReader& reader);

}  // namespace swf
