#include "swf/avm1/object/TextFormatObject.h"

#include "swf/avm1/Interpreter.h"

namespace swf::avm1 {

TextFormatObject* newTextFormat(Interpreter& vm, text::TextFormat format) {
    if (format.color) format.color->a = 255;  // a field's colour reads as 0xRRGGBB
    const auto it = vm.globals().prototypes.find(QStringLiteral("TextFormat"));
    Object* proto = it != vm.globals().prototypes.end() ? it->second : vm.globals().objectProto;
    return vm.heap().make<TextFormatObject>(proto, std::move(format));
}

std::optional<text::TextFormat> fieldFormatOf(const Value& value) {
    const auto* object = dynamic_cast<const TextFormatObject*>(value.objectOrNull());
    if (!object) return std::nullopt;
    text::TextFormat format = object->format;
    if (format.color) format.color->a = 255;
    return format;
}

}  // namespace swf::avm1
