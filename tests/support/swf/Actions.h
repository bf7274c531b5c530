// DoAction bytecode built one action at a time.
#pragma once

#include "swf/format/Action.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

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
    Actions& push(double number);  // as a double
    Actions& pushInt(int32_t number);
    Actions& push(bool flag);
    Actions& pushNull();
    Actions& pushUndefined();
    Actions& pushRegister(uint8_t index);
    Actions& pushConstant(uint16_t index);
    Actions& constantPool(const QStringList& constants);
    Actions& storeRegister(uint8_t index);
    // Any action without arguments (Add2, GetVariable, CallMethod...).
    Actions& op(uint8_t code) { return raw(code); }
    Actions& op(swf::ActionCode code) { return raw(static_cast<uint8_t>(code)); }
    // Branches by a byte offset from the end of the branch action.
    Actions& jump(int16_t offset);
    Actions& branchIf(int16_t offset);
    // DefineFunction: `body` is written after the record (without an end-of-actions byte).
    Actions& defineFunction(const QString& name, const QStringList& parameters, const Actions& body);
    // DefineFunction2: parameters as (register, name); register 0 means a local variable.
    Actions& defineFunction2(const QString& name, uint8_t registerCount, uint16_t flags,
                             const std::vector<std::pair<uint8_t, QString>>& parameters, const Actions& body);
    // try { tryBody } catch (catchName) { catchBody } finally { finallyBody }; empty bodies are left out.
    Actions& tryCatch(const Actions& tryBody, const QString& catchName, const Actions& catchBody,
                      const Actions& finallyBody);
    // The bytes so far, without the end-of-actions byte.
    const QByteArray& body() const { return bytes_; }
    int size() const { return static_cast<int>(bytes_.size()); }
    Actions& trace() { return simple(0x26); }
    Actions& trace(const QString& text) { return pushString(text).trace(); }
    // The actions of `more` after these.
    Actions& then(const Actions& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    // Any action: codes from 0x80 carry a length and `payload`, lower ones carry nothing.
    Actions& raw(uint8_t code, const QByteArray& payload = {});

    // The actions followed by the end-of-actions byte, as a DoAction body.
    QByteArray bytes() const { return bytes_ + QByteArray(1, '\0'); }

private:
    Actions& simple(uint8_t code) { return raw(code); }
    QByteArray bytes_;
};

}  // namespace rv::swfwriter
