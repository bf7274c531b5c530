#include "swf/format/ControlTagParser.h"

#include "swf/format/FilterParser.h"
#include "swf/format/Records.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

Result<PlaceObject> parsePlaceObject1(ByteReader& reader) {
    PlaceObject place;
    place.version = 1;
    SWF_TRY(id, reader.u16());
    SWF_TRY(depth, reader.u16());
    SWF_TRY(matrix, readMatrix(reader));
    place.characterId = id;
    place.depth = depth;
    place.matrix = matrix;
    if (!reader.atEnd()) {
        SWF_TRY(cx, readColorTransform(reader, false));
        place.colorTransform = cx;
    }
    return place;
}

// PlaceObject3's fields after the clip depth, each present when its flag is set.
Result<void> readDrawingOptions(ByteReader& reader, std::uint8_t flags2, PlaceObject& place) {
    if (flags2 & 0x01) {
        SWF_TRY(filters, parseFilterList(reader));
        place.filters = std::move(filters);
    }
    if (flags2 & 0x02) {
        SWF_TRY(blend, reader.u8());
        place.blendMode = blend;
    }
    if (flags2 & 0x04) {
        SWF_TRY(cache, reader.u8());
        place.cacheAsBitmap = cache != 0;
    }
    if (flags2 & 0x20) {
        SWF_TRY(visible, reader.u8());
        place.visible = visible != 0;
    }
    if (flags2 & 0x40) {
        SWF_TRY(background, readRgba(reader));
        place.opaqueBackground = background;
    }
    return {};
}

}  // namespace

Result<PlaceObject> parsePlaceObject(ByteReader& reader, int version, int swfVersion) {
    if (version == 1) return parsePlaceObject1(reader);
    PlaceObject place;
    place.version = version;
    SWF_TRY(flags, reader.u8());
    std::uint8_t flags2 = 0;
    if (version >= 3) {
        SWF_TRY(more, reader.u8());
        flags2 = more;
    }
    SWF_TRY(depth, reader.u16());
    place.depth = depth;
    place.move = flags & 0x01;
    const bool hasImage = flags2 & 0x10;
    if ((flags2 & 0x08) || (hasImage && (flags & 0x02))) {
        SWF_TRY(className, reader.string(swfVersion));
        place.className = className;
    }
    if (flags & 0x02) {
        SWF_TRY(id, reader.u16());
        place.characterId = id;
    }
    if (flags & 0x04) {
        SWF_TRY(matrix, readMatrix(reader));
        place.matrix = matrix;
    }
    if (flags & 0x08) {
        SWF_TRY(cx, readColorTransform(reader, true));
        place.colorTransform = cx;
    }
    if (flags & 0x10) {
        SWF_TRY(ratio, reader.u16());
        place.ratio = ratio;
    }
    if (flags & 0x20) {
        SWF_TRY(name, reader.string(swfVersion));
        place.name = name;
    }
    if (flags & 0x40) {
        SWF_TRY(clipDepth, reader.u16());
        place.clipDepth = clipDepth;
    }
    place.hasClipActions = flags & 0x80;
    // What follows only refines how the object is drawn; an error there keeps the placement.
    if (version >= 3) (void)readDrawingOptions(reader, flags2, place);
    return place;
}

Result<RemoveObject> parseRemoveObject(ByteReader& reader, int version) {
    RemoveObject remove;
    if (version == 1) {
        SWF_TRY(id, reader.u16());
        remove.characterId = id;
    }
    SWF_TRY(depth, reader.u16());
    remove.depth = depth;
    return remove;
}

Result<FrameLabel> parseFrameLabel(ByteReader& reader, int swfVersion) {
    SWF_TRY(name, reader.string(swfVersion));
    FrameLabel label{name, false};
    if (!reader.atEnd()) {
        SWF_TRY(anchor, reader.u8());
        label.anchor = anchor == 1;
    }
    return label;
}

Result<DoAction> parseDoAction(ByteReader& reader) {
    const auto bytes = reader.rest();
    return DoAction{{bytes.begin(), bytes.end()}};
}

Result<SetBackgroundColor> parseSetBackgroundColor(ByteReader& reader) {
    SWF_TRY(color, readRgb(reader));
    return SetBackgroundColor{color};
}

}  // namespace swf
