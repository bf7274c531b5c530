#include "swf/format/ControlTagParser.h"

#include "swf/format/ActionReader.h"
#include "swf/format/FilterParser.h"
#include "swf/format/Records.h"
#include "swf/format/SoundParser.h"
#include "swf/format/TagCodes.h"
#include "swf/format/TagHeader.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

Result<std::vector<ClipAction>> readClipActions(ByteReader& reader, int swfVersion, const MovieBytes& bytes) {
    const auto readFlags = [&]() -> Result<std::uint32_t> {
        if (swfVersion > 5) return reader.u32();
        SWF_TRY(flags, reader.u16());
        return std::uint32_t{flags};
    };
    SWF_CHECK(reader.skip(2));
    SWF_CHECK(readFlags());  // the union of all handlers' events
    std::vector<ClipAction> handlers;
    while (!reader.atEnd()) {
        SWF_TRY(events, readFlags());
        if (events == 0) break;
        SWF_TRY(size, reader.u32());
        SWF_TRY(body, reader.sub(size));
        ClipAction handler;
        handler.events = events;
        if (events & ClipKeyPress) {
            SWF_TRY(key, body.u8());
            handler.keyCode = key;
        }
        handler.actions = decodeActionBlock(body, swfVersion, bytes);
        handlers.push_back(std::move(handler));
    }
    return handlers;
}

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

Result<PlaceObject> parsePlaceObject(ByteReader& reader, int version, int swfVersion, const MovieBytes& bytes) {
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
    // What follows only refines the object; an error there keeps the placement as read so far.
    if (version >= 3 && !readDrawingOptions(reader, flags2, place)) return place;
    // Handlers that cannot be read are left out; the placement stands.
    if (flags & 0x80) {
        if (auto handlers = readClipActions(reader, swfVersion, bytes)) place.clipActions = std::move(*handlers);
    }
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

Result<DoAction> parseDoAction(ByteReader& reader, int swfVersion, const MovieBytes& bytes) {
    return DoAction{decodeActionBlock(reader, swfVersion, bytes)};
}

Result<DoInitAction> parseDoInitAction(ByteReader& reader, int swfVersion, const MovieBytes& bytes) {
    SWF_TRY(spriteId, reader.u16());
    return DoInitAction{spriteId, decodeActionBlock(reader, swfVersion, bytes)};
}

Result<SetBackgroundColor> parseSetBackgroundColor(ByteReader& reader) {
    SWF_TRY(color, readRgb(reader));
    return SetBackgroundColor{color};
}

SharedActions decodeActionBlock(ByteReader& reader, int swfVersion, const MovieBytes& bytes) {
    return std::make_shared<const ActionBlock>(ActionBlock::encoded(bytes.keep(reader.rest()), swfVersion));
}

namespace {

template <typename T>
std::optional<ControlTag> tagOf(Result<T> parsed) {
    if (!parsed) return std::nullopt;
    return ControlTag(std::move(*parsed));
}

std::optional<ControlTag> parseControlTag(int code, ByteReader& body, int swfVersion, const MovieBytes& bytes) {
    switch (code) {
        case tag::PlaceObject: return tagOf(parsePlaceObject(body, 1, swfVersion, bytes));
        case tag::PlaceObject2: return tagOf(parsePlaceObject(body, 2, swfVersion, bytes));
        case tag::PlaceObject3: return tagOf(parsePlaceObject(body, 3, swfVersion, bytes));
        case tag::RemoveObject: return tagOf(parseRemoveObject(body, 1));
        case tag::RemoveObject2: return tagOf(parseRemoveObject(body, 2));
        case tag::DoAction: return tagOf(parseDoAction(body, swfVersion, bytes));
        case tag::DoInitAction: return tagOf(parseDoInitAction(body, swfVersion, bytes));
        case tag::StartSound: return tagOf(parseStartSound(body, 1, swfVersion));
        case tag::StartSound2: return tagOf(parseStartSound(body, 2, swfVersion));
        case tag::SoundStreamHead:
        case tag::SoundStreamHead2: return tagOf(parseSoundStreamHead(body));
        case tag::SoundStreamBlock: return tagOf(parseSoundStreamBlock(body));
        case tag::SetBackgroundColor: return tagOf(parseSetBackgroundColor(body));
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<ControlTag> parseFrameTags(std::span<const std::uint8_t> frame, int swfVersion, const MovieBytes& bytes) {
    std::vector<ControlTag> tags;
    ByteReader reader(frame);
    while (!reader.atEnd()) {
        const auto header = readTagHeader(reader);
        if (!header || header->length > reader.remaining()) break;
        ByteReader body(reader.take(header->length).value(), 0, header->code);
        if (!isControlTag(header->code)) continue;
        if (auto parsed = parseControlTag(header->code, body, swfVersion, bytes)) tags.push_back(std::move(*parsed));
    }
    return tags;
}

FrameTags FrameTags::encoded(SharedSpan bytes, int swfVersion, bool streamSound) {
    FrameTags tags;
    tags.encoded_ = std::move(bytes);
    tags.swfVersion_ = swfVersion;
    tags.streamSound_ = streamSound;
    return tags;
}

const std::vector<ControlTag>& FrameTags::list() const {
    if (!encoded_.empty()) {
        tags_ = parseFrameTags(encoded_.bytes(), swfVersion_, MovieBytes(encoded_.owner));
        encoded_ = {};
    }
    return tags_;
}

}  // namespace swf
