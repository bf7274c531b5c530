// A TextFormat script object: the character and paragraph format it carries, each property
// unset (null to scripts) until given.
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/text/TextFormat.h"

#include <optional>

namespace swf::avm1 {

class Interpreter;

class TextFormatObject : public Object {
public:
    TextFormatObject(Object* proto, text::TextFormat format = {}) : Object(proto), format(std::move(format)) {}

    text::TextFormat format;
    // How a style sheet shows the text: "block", "inline" or "none".
    QString display = QStringLiteral("block");
};

// A new TextFormat object carrying `format`.
TextFormatObject* newTextFormat(Interpreter& vm, text::TextFormat format);
// The format a TextFormat object gives a field (whose colours are opaque); none for any other value.
std::optional<text::TextFormat> fieldFormatOf(const Value& value);

}  // namespace swf::avm1
