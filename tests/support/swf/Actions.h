// DoAction bytecode built one action at a time.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace rv::swfwriter {

class Actions {
public:
    Actions& stop() { return simple(0x07); }
    Actions& play() { return simple(0x06); }
    Actions& nextFrame() { return simple(0x04); }
    Actions& prevFrame() { return simple(0x05); }
    Actions& gotoFrame(uint16_t frame);  // 0-based
    Actions& gotoLabel(const QString& label);
    Actions& getUrl(const QString& url, const QString& target);
    Actions& pushString(const QString& text);
    Actions& trace() { return simple(0x26); }
    Actions& trace(const QString& text) { return pushString(text).trace(); }
    // Any action: codes from 0x80 carry a length and `payload`, lower ones carry nothing.
    Actions& raw(uint8_t code, const QByteArray& payload = {});

    // The actions followed by the end-of-actions byte, as a DoAction body.
    QByteArray bytes() const { return bytes_ + QByteArray(1, '\0'); }

private:
    Actions& simple(uint8_t code) { return raw(code); }
    QByteArray bytes_;
};

}  // namespace rv::swfwriter
