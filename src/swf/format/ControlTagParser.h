// PlaceObject 1-3, RemoveObject 1-2, FrameLabel, DoAction, DoInitAction and SetBackgroundColor
// tag bodies.
#pragma once

#include "swf/format/ControlTags.h"
#include "swf/io/ByteReader.h"

#include <vector>

namespace swf {

// Where parsers put what went wrong without failing the tag (a malformed action ends its block).
using Problems = std::vector<Error>;

// The actions of one block (a handler, a frame's actions): the rest of `reader`, kept as bytes
// and decoded when the block first runs. A malformed action then ends the block there.
SharedActions decodeActionBlock(ByteReader& reader, int swfVersion);

// `version` 1-3 (PlaceObject, PlaceObject2, PlaceObject3).
Result<PlaceObject> parsePlaceObject(ByteReader& reader, int version, int swfVersion, Problems* problems = nullptr);
// `version` 1 or 2 (RemoveObject, RemoveObject2).
Result<RemoveObject> parseRemoveObject(ByteReader& reader, int version);
Result<FrameLabel> parseFrameLabel(ByteReader& reader, int swfVersion);
Result<DoAction> parseDoAction(ByteReader& reader, int swfVersion);
Result<DoInitAction> parseDoInitAction(ByteReader& reader, int swfVersion);
Result<SetBackgroundColor> parseSetBackgroundColor(ByteReader& reader);

}  // namespace swf
