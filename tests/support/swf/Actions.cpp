// Action records: a code byte, and for codes from 0x80 a 16-bit length and the payload.
#include "Actions.h"

namespace rv::swfwriter {
namespace {

QByteArray cString(const QString& text) { return text.toUtf8() + QByteArray(1, '\0'); }

}  // namespace

Actions& Actions::raw(uint8_t code, const QByteArray& payload) {
    bytes_.append(static_cast<char>(code));
    if (code >= 0x80) {
        bytes_.append(static_cast<char>(payload.size() & 0xFF));
        bytes_.append(static_cast<char>((payload.size() >> 8) & 0xFF));
        bytes_.append(payload);
    }
    return *this;
}

Actions& Actions::gotoFrame(uint16_t frame) {
    const char payload[] = {static_cast<char>(frame & 0xFF), static_cast<char>(frame >> 8)};
    return raw(0x81, QByteArray(payload, 2));
}

Actions& Actions::gotoLabel(const QString& label) { return raw(0x8C, cString(label)); }

Actions& Actions::getUrl(const QString& url, const QString& target) {
    return raw(0x83, cString(url) + cString(target));
}

Actions& Actions::pushString(const QString& text) { return raw(0x96, QByteArray(1, '\0') + cString(text)); }

}  // namespace rv::swfwriter
