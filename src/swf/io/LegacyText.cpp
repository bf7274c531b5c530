#include "swf/io/LegacyText.h"

#include <QStringDecoder>
#include <atomic>
#include <cstdlib>

namespace swf {
namespace {

constexpr int kFromLocale = -1;
std::atomic<int> chosenCodePage{kFromLocale};

QByteArrayView view(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

bool isAscii(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes)
        if (b >= 0x80) return false;
    return true;
}

struct Decoded {
    QString text;
    bool valid = false;
};

// A decoder of its own per call: Qt's decoders keep reporting an old error after a reset.
// Stateless, so a lead byte at the end is an error rather than something kept for later.
Decoded decodeWith(const char* encoding, std::span<const std::uint8_t> bytes) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view(bytes));
    return {std::move(text), !decoder.hasError()};
}

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool isValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        int length = 0;
        char32_t min = 0, value = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2, min = 0x80, value = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, min = 0x800, value = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, value = b & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            value = value << 6 | (bytes[i + k] & 0x3F);
        }
        if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool isLeadByte(std::uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Western text read as Shift-JIS is often valid too: an accented letter or a curly quote
// before a plain letter makes a double-byte pair ("It’s" holds 0x92 0x73). Such pairs stand
// alone and have a plain second byte. Japanese text has pairs side by side, or kana and
// punctuation whose bytes are both high; one of the two is asked for.
bool looksJapanese(std::span<const std::uint8_t> bytes) {
    bool previousWasPair = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isLeadByte(bytes[i]) || i + 1 == bytes.size()) {
            previousWasPair = false;
            continue;
        }
        const std::uint8_t lead = bytes[i];
        const std::uint8_t trail = bytes[++i];
        if (previousWasPair) return true;
        if (lead <= 0x9F && trail >= 0x80) return true;
        previousWasPair = true;
    }
    return false;
}

LegacyCodePage codePageOfLocaleName(const char* name) {
    const QByteArray locale(name);
    return locale.startsWith("ja") ? LegacyCodePage::ShiftJis : LegacyCodePage::Windows1252;
}

}  // namespace

LegacyCodePage localeCodePage() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return codePageOfLocaleName(value);
    }
    return LegacyCodePage::Windows1252;
}

LegacyCodePage legacyCodePage() {
    const int chosen = chosenCodePage.load(std::memory_order_relaxed);
    if (chosen != kFromLocale) return static_cast<LegacyCodePage>(chosen);
    // The locale is read once: it does not change while the program runs.
    static const LegacyCodePage fromLocale = localeCodePage();
    return fromLocale;
}

void setLegacyCodePage(std::optional<LegacyCodePage> codePage) {
    chosenCodePage.store(codePage ? static_cast<int>(*codePage) : kFromLocale, std::memory_order_relaxed);
}

QString decodeLegacyText(std::span<const std::uint8_t> bytes, LegacyCodePage codePage) {
    if (isAscii(bytes)) return QString::fromLatin1(view(bytes));
    if (isValidUtf8(bytes)) return QString::fromUtf8(view(bytes));
    Decoded shiftJis = decodeWith("windows-31j", bytes);
    const bool japanese = codePage == LegacyCodePage::ShiftJis || looksJapanese(bytes);
    if (shiftJis.valid && japanese) return std::move(shiftJis.text);
    return decodeWith("windows-1252", bytes).text;
}

QString decodeLegacyText(std::span<const std::uint8_t> bytes) { return decodeLegacyText(bytes, legacyCodePage()); }

QString decodeShiftJis(std::span<const std::uint8_t> bytes) { return decodeWith("windows-31j", bytes).text; }

}  // namespace swf
