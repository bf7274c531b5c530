// Strings of SWF 5 and older movies: bytes in the code page of their author's system.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace swf {

enum class LegacyCodePage { Windows1252, ShiftJis };

// The code page of the user's locale (LC_ALL, else LC_CTYPE, else LANG): Shift-JIS (Windows'
// CP932) for Japanese locales, Windows-1252 for all others.
LegacyCodePage localeCodePage();

// The code page old movies are read in: the locale's, unless set here (empty restores it).
LegacyCodePage legacyCodePage();
void setLegacyCodePage(std::optional<LegacyCodePage> codePage);

// Decodes an old movie's string. ASCII and valid UTF-8 read as they are (tools that wrote
// old movies late often wrote UTF-8); then Shift-JIS where the bytes are valid Shift-JIS and
// the code page is Shift-JIS or they look like Japanese, so Japanese movies show Japanese
// under any locale; Windows-1252 for everything else (it takes every byte).
QString decodeLegacyText(std::span<const std::uint8_t> bytes, LegacyCodePage codePage);
QString decodeLegacyText(std::span<const std::uint8_t> bytes);

// Shift-JIS (CP932) alone, for fonts marked Shift-JIS; bytes it does not take are replaced.
QString decodeShiftJis(std::span<const std::uint8_t> bytes);

}  // namespace swf
