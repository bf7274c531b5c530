#include "swf/format/ButtonParser.h"

#include "swf/format/FilterParser.h"
#include "swf/format/Records.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

constexpr std::uint8_t kHasFilters = 0x10;
constexpr std::uint8_t kHasBlendMode = 0x20;

// The records up to the end flag (a zero byte). A list cut short by the end of the tag keeps
// the records read so far.
Result<std::vector<ButtonRecord>> readRecords(ByteReader& reader, int version) {
    std::vector<ButtonRecord> records;
    while (!reader.atEnd()) {
        SWF_TRY(flags, reader.u8());
        if (flags == 0) break;
        ButtonRecord record;
        record.states = flags & 0x0F;
        SWF_TRY(id, reader.u16());
        SWF_TRY(depth, reader.u16());
        SWF_TRY(matrix, readMatrix(reader));
        record.characterId = id;
        record.depth = depth;
        record.matrix = matrix;
        if (version >= 2) {
            SWF_TRY(colors, readColorTransform(reader, true));
            record.colorTransform = colors;
            if (flags & kHasFilters) {
                SWF_TRY(filters, parseFilterList(reader));
                record.filters = std::move(filters);
            }
            if (flags & kHasBlendMode) {
                SWF_TRY(blend, reader.u8());
                record.blendMode = blend;
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

// DefineButton2's condition actions: each starts with the size of the entry (0 for the last).
Result<void> readConditionActions(ByteReader& reader, int swfVersion, Button& button) {
    while (!reader.atEnd()) {
        SWF_TRY(size, reader.u16());
        SWF_TRY(low, reader.u8());
        SWF_TRY(high, reader.u8());
        // The last entry (size 0), and one whose size is broken, runs to the end of the tag.
        std::optional<ByteReader> entry;
        if (size >= 4)
            if (auto part = reader.sub(size - 4)) entry = *part;
        ByteReader body = entry ? *entry : reader;
        ButtonAction action;
        action.conditions = static_cast<std::uint16_t>(low | ((high & 1u) << 8));
        action.keyCode = high >> 1;
        action.actions = decodeActionBlock(body, swfVersion);
        button.actions.push_back(std::move(action));
        if (!entry) break;
    }
    return {};
}

}  // namespace

Result<Button> parseDefineButton(ByteReader& reader, int version, int swfVersion) {
    Button button;
    SWF_TRY(id, reader.u16());
    button.id = id;
    if (version >= 2) {
        SWF_TRY(flags, reader.u8());
        button.trackAsMenu = flags & 1;
        SWF_TRY(actionOffset, reader.u16());
        (void)actionOffset;  // the actions follow the records' end flag; the offset only repeats that
    }
    SWF_TRY(records, readRecords(reader, version));
    button.records = std::move(records);
    if (version >= 2) {
        SWF_CHECK(readConditionActions(reader, swfVersion, button));
    } else if (!reader.atEnd()) {
        // DefineButton runs its one action list when the button is released over it.
        button.actions.push_back({CondOverDownToOverUp, 0, decodeActionBlock(reader, swfVersion)});
    }
    return button;
}

Result<ButtonColorTransform> parseDefineButtonCxform(ByteReader& reader) {
    SWF_TRY(id, reader.u16());
    SWF_TRY(colors, readColorTransform(reader, false));
    return ButtonColorTransform{id, colors};
}

}  // namespace swf
