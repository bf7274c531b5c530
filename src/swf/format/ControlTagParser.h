// PlaceObject 1-3, RemoveObject 1-2, FrameLabel, DoAction and SetBackgroundColor tag bodies.
#pragma once

#include "swf/format/ControlTags.h"
#include "swf/io/ByteReader.h"

namespace swf {

// `version` 1-3 (PlaceObject, PlaceObject2, PlaceObject3).
Result<PlaceObject> parsePlaceObject(ByteReader& reader, int version, int swfVersion);
// `version` 1 or 2 (RemoveObject, RemoveObject2).
Result<RemoveObject> parseRemoveObject(ByteReader& reader, int version);
Result<FrameLabel> parseFrameLabel(ByteReader& reader, int swfVersion);
Result<DoAction> parseDoAction(ByteReader& reader);
Result<SetBackgroundColor> parseSetBackgroundColor(ByteReader& reader);

}  // namespace swf
