// Action records: a code byte, and for codes from 0x80 a 16-bit length and the payload.
#include "Actions.h"

#include <cstring>

namespace rv::swfwriter {
namespace {

QByteArray cString(const QString& text) { return text.toUtf8() + QByteArray(1, '\0'); }

QByteArray u16(int value) {
    const char bytes[] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
    return QByteArray(bytes, 2);
}

QByteArray u32(uint32_t value) { return u16(static_cast<int>(value & 0xFFFF)) + u16(static_cast<int>(value >> 16)); }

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

Actions& Actions::push(double number) {
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    // The format's double is the high word first, each word little-endian.
    return raw(0x96, QByteArray(1, '\x06') + u32(static_cast<uint32_t>(bits >> 32)) + u32(static_cast<uint32_t>(bits)));
}

Actions& Actions::pushInt(int32_t number) {
    return raw(0x96, QByteArray(1, '\x07') + u32(static_cast<uint32_t>(number)));
}
Actions& Actions::push(bool flag) { return raw(0x96, QByteArray(1, '\x05') + QByteArray(1, flag ? '\x01' : '\x00')); }
Actions& Actions::pushNull() { return raw(0x96, QByteArray(1, '\x02')); }
Actions& Actions::pushUndefined() { return raw(0x96, QByteArray(1, '\x03')); }
Actions& Actions::pushRegister(uint8_t index) {
    return raw(0x96, QByteArray(1, '\x04') + QByteArray(1, static_cast<char>(index)));
}
Actions& Actions::pushConstant(uint16_t index) { return raw(0x96, QByteArray(1, '\x09') + u16(index)); }
Actions& Actions::storeRegister(uint8_t index) { return raw(0x87, QByteArray(1, static_cast<char>(index))); }
Actions& Actions::jump(int16_t offset) { return raw(0x99, u16(offset)); }
Actions& Actions::branchIf(int16_t offset) { return raw(0x9D, u16(offset)); }

Actions& Actions::constantPool(const QStringList& constants) {
    QByteArray payload = u16(static_cast<int>(constants.size()));
    for (const QString& constant : constants) payload += cString(constant);
    return raw(0x88, payload);
}

Actions& Actions::defineFunction(const QString& name, const QStringList& parameters, const Actions& body) {
    QByteArray payload = cString(name) + u16(static_cast<int>(parameters.size()));
    for (const QString& parameter : parameters) payload += cString(parameter);
    payload += u16(body.size());
    raw(0x9B, payload);
    bytes_ += body.body();
    return *this;
}

Actions& Actions::defineFunction2(const QString& name, uint8_t registerCount, uint16_t flags,
                                  const std::vector<std::pair<uint8_t, QString>>& parameters, const Actions& body) {
    QByteArray payload = cString(name) + u16(static_cast<int>(parameters.size()));
    payload += QByteArray(1, static_cast<char>(registerCount)) + u16(flags);
    for (const auto& [reg, parameter] : parameters)
        payload += QByteArray(1, static_cast<char>(reg)) + cString(parameter);
    payload += u16(body.size());
    raw(0x8E, payload);
    bytes_ += body.body();
    return *this;
}

Actions& Actions::tryCatch(const Actions& tryBody, const QString& catchName, const Actions& catchBody,
                           const Actions& finallyBody) {
    const bool hasCatch = !catchName.isEmpty();
    const bool hasFinally = finallyBody.size() > 0;
    const char flags = static_cast<char>((hasCatch ? 1 : 0) | (hasFinally ? 2 : 0));
    raw(0x8F, QByteArray(1, flags) + u16(tryBody.size()) + u16(catchBody.size()) + u16(finallyBody.size()) +
                  cString(catchName));
    bytes_ += tryBody.body() + catchBody.body() + finallyBody.body();
    return *this;
}

}  // namespace rv::swfwriter
