// PlaceObject 1-3, RemoveObject 1-2, FrameLabel, DoAction, DoInitAction and SetBackgroundColor
// tag bodies.
#pragma once

#include "swf/format/ControlTags.h"
#include "swf/io/ByteReader.h"

#include <span>
#include <vector>

namespace swf {

// The actions of one block (a handler, a frame's actions): the rest of `reader`, kept as bytes
// and decoded when the block first runs. A malformed action then ends the block there.
SharedActions decodeActionBlock(ByteReader& reader, int swfVersion, const MovieBytes& bytes = MovieBytes());

// `version` 1-3 (PlaceObject, PlaceObject2, PlaceObject3). `bytes` are the movie's, which the
// placed clip's handlers keep pointing into.
Result<PlaceObject> parsePlaceObject(ByteReader& reader, int version, int swfVersion,
                                     const MovieBytes& bytes = MovieBytes());
// `version` 1 or 2 (RemoveObject, RemoveObject2).
Result<RemoveObject> parseRemoveObject(ByteReader& reader, int version);
Result<FrameLabel> parseFrameLabel(ByteReader& reader, int swfVersion);
Result<DoAction> parseDoAction(ByteReader& reader, int swfVersion, const MovieBytes& bytes = MovieBytes());
Result<DoInitAction> parseDoInitAction(ByteReader& reader, int swfVersion, const MovieBytes& bytes = MovieBytes());
Result<SetBackgroundColor> parseSetBackgroundColor(ByteReader& reader);

// The control tags among the whole tags of `frame`, in order; malformed ones are left out and a
// tag longer than the bytes left ends the list.
std::vector<ControlTag> parseFrameTags(std::span<const std::uint8_t> frame, int swfVersion,
                                       const MovieBytes& bytes = MovieBytes());

}  // namespace swf
