// DefineText 1-2 and DefineEditText.
#pragma once

#include "swf/format/Text.h"
#include "swf/io/ByteReader.h"

namespace swf {

// `version` 1 or 2 chooses DefineText (RGB colours) or DefineText2 (RGBA). Records cut short
// by the end of the tag are kept up to the last glyph read.
Result<StaticText> parseDefineText(ByteReader& reader, int version);
Result<EditText> parseDefineEditText(ByteReader& reader, int swfVersion);

}  // namespace swf
