// Key: key codes by name, which keys are down, the last key's code and character, and listeners.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/KeyObject.h"

namespace swf::avm1 {
namespace {

KeyObject* keyOf(Object* self) { return dynamic_cast<KeyObject*>(self); }

Value isDown(Activation& activation, Object* self, std::span<const Value> args) {
    KeyObject* key = keyOf(self);
    return key && key->down.contains(activation.toInt32(arg(args, 0)));
}

Value isToggled(Activation& activation, Object* self, std::span<const Value> args) {
    KeyObject* key = keyOf(self);
    if (!key) return false;
    const int code = activation.toInt32(arg(args, 0));
    return (code == KeyObject::kCapsLock && key->capsLock) || (code == KeyObject::kNumLock && key->numLock);
}

Value getCode(Activation&, Object* self, std::span<const Value>) {
    KeyObject* key = keyOf(self);
    return key ? Value(key->lastCode) : Value();
}

Value getAscii(Activation&, Object* self, std::span<const Value>) {
    KeyObject* key = keyOf(self);
    return key ? Value(key->lastAscii) : Value();
}

constexpr std::pair<const char*, int> kCodes[] = {
    {"ALT", 18},   {"BACKSPACE", 8}, {"CAPSLOCK", 20}, {"CONTROL", 17}, {"DELETEKEY", 46}, {"DOWN", 40}, {"END", 35},
    {"ENTER", 13}, {"ESCAPE", 27},   {"HOME", 36},     {"INSERT", 45},  {"LEFT", 37},      {"PGDN", 34}, {"PGUP", 33},
    {"RIGHT", 39}, {"SHIFT", 16},    {"SPACE", 32},    {"TAB", 9},      {"UP", 38},
};

}  // namespace

AVM1_GLOBAL_CLASS(Key, 12) {
    auto* key = vm.heap().make<KeyObject>(vm.globals().objectProto);
    vm.globals().global->define(QStringLiteral("Key"), Value(key), DontEnum);
    makeBroadcaster(vm, key);
    for (const auto& [name, code] : kCodes)
        key->define(QString::fromLatin1(name), Value(code), DontEnum | DontDelete | ReadOnly);
    vm.defineMethod(key, QStringLiteral("isDown"), &isDown);
    vm.defineMethod(key, QStringLiteral("isToggled"), &isToggled);
    vm.defineMethod(key, QStringLiteral("getCode"), &getCode);
    vm.defineMethod(key, QStringLiteral("getAscii"), &getAscii);
}

}  // namespace swf::avm1
