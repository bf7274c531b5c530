// The keys of the desktop as movies know them: a key code (Key.getCode) and the character it
// types (Key.getAscii), from Qt's key and the text the key typed.
#pragma once

#include "swf/player/Player.h"

#include <QString>

namespace rv {

// `qtKey` is a Qt::Key; `text` what the key typed ("" for keys that type nothing); `keypad`
// says the key lies on the number pad. A key movies have no code for gives code 0.
swf::KeyCode movieKeyOf(int qtKey, const QString& text, bool keypad);

}  // namespace rv
