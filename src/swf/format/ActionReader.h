// Decodes action byte code into an ActionBlock, one record per action.
#pragma once

#include "swf/format/Action.h"
#include "swf/io/ByteReader.h"

#include <optional>

namespace swf {

struct DecodedActions {
    SharedActions block;           // never null; empty when nothing could be read
    std::optional<Error> problem;  // the malformed action that ended the block early
};

// Reads actions until ActionEnd or the end of `reader`'s bytes. Strings are decoded as the movie
// of `swfVersion` wrote them. Branch targets and the extents of function, try and with bodies
// are checked against the block; one that points outside ends the block there.
DecodedActions decodeActions(ByteReader& reader, int swfVersion);

// The name of an action code, for listings and messages ("Push", "GetVariable").
QString actionName(ActionCode code);

}  // namespace swf
