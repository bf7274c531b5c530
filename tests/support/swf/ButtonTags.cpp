// Button tags: DefineButton, DefineButton2 and DefineButtonCxform.
#include "BitWriter.h"
#include "SwfRecords.h"
#include "SwfWriter.h"

namespace rv::swfwriter {
namespace {

void writeRecords(BitWriter& out, const std::vector<ButtonRecord>& records, int version) {
    for (const ButtonRecord& record : records) {
        uint8_t flags = record.states & 0x0F;
        if (version >= 2 && record.filters) flags |= 0x10;
        if (version >= 2 && record.blendMode) flags |= 0x20;
        out.writeU8(flags);
        out.writeU16(record.character);
        out.writeU16(record.depth);
        writeMatrix(out, record.matrix);
        if (version >= 2) {
            writeColorTransform(out, record.colorTransform, true);
            if (record.filters) out.writeBytes(*record.filters);
            if (record.blendMode) out.writeU8(*record.blendMode);
        }
    }
    out.writeU8(0);
}

}  // namespace

Tags& Tags::defineButton(uint16_t id, const std::vector<ButtonRecord>& records, const Actions& actions) {
    BitWriter out;
    out.writeU16(id);
    writeRecords(out, records, 1);
    out.writeBytes(actions.bytes());
    return tag(TagCode::DefineButton, out.bytes(), true);
}

Tags& Tags::defineButton2(uint16_t id, const ButtonDefinition& button) {
    BitWriter records;
    writeRecords(records, button.records, 2);
    BitWriter out;
    out.writeU16(id);
    out.writeU8(button.trackAsMenu ? 1 : 0);
    // The offset counts from its own first byte to the first condition action; 0 when none.
    out.writeU16(button.actions.empty() ? 0 : static_cast<uint16_t>(records.size() + 2));
    out.writeBytes(records.bytes());
    for (std::size_t i = 0; i < button.actions.size(); ++i) {
        const ButtonConditionAction& action = button.actions[i];
        const QByteArray body = action.actions.bytes();
        const bool last = i + 1 == button.actions.size();
        out.writeU16(last ? 0 : static_cast<uint16_t>(body.size() + 4));
        out.writeU8(static_cast<uint8_t>(action.conditions & 0xFF));
        out.writeU8(static_cast<uint8_t>((action.keyCode << 1) | ((action.conditions >> 8) & 1)));
        out.writeBytes(body);
    }
    return tag(TagCode::DefineButton2, out.bytes(), true);
}

Tags& Tags::defineButtonCxform(uint16_t id, const ColorTransform& colorTransform) {
    BitWriter out;
    out.writeU16(id);
    writeColorTransform(out, colorTransform, false);
    return tag(TagCode::DefineButtonCxform, out.bytes());
}

}  // namespace rv::swfwriter
