// DefineButton, DefineButton2 and DefineButtonCxform tag bodies.
#pragma once

#include "swf/format/Button.h"
#include "swf/format/ControlTagParser.h"
#include "swf/io/ByteReader.h"

namespace swf {

// `version` 1 or 2. A broken action list keeps the records and the actions read before it.
Result<Button> parseDefineButton(ByteReader& reader, int version, int swfVersion);

struct ButtonColorTransform {
    std::uint16_t buttonId = 0;
    ColorTransform colorTransform;
};
// DefineButtonCxform: one colour transform for every record of a DefineButton.
Result<ButtonColorTransform> parseDefineButtonCxform(ByteReader& reader);

}  // namespace swf
