// escape() and unescape() as the player does them, shared by the global functions and by the
// variables LoadVars and loadVariables send and receive. Movies before SWF 6 escape the bytes of
// their code page, later ones UTF-8.
#pragma once

#include <QString>

namespace swf::avm1 {

// Letters and digits stay; every other byte becomes %XX.
QString urlEncode(const QString& text, bool utf8);
// %XX becomes its byte; with `plusIsSpace` (form data) '+' is a space.
QString urlDecode(const QString& text, bool utf8, bool plusIsSpace = false);

}  // namespace swf::avm1
