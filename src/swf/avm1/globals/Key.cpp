// Key: the state of the keyboard (isDown, isToggled, the last key and its character), the key
// code constants, and the listeners of key events.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// Key codes are 0 ... 255; anything else is no key.
int keyCodeOf(Activation& activation, std::span<const Value> args) {
    const double code = activation.toNumber(arg(args, 0));
    return std::isfinite(code) && code >= 0 && code < 256 ? static_cast<int>(code) : -1;
}

Value isDown(Activation& activation, Object*, std::span<const Value> args) {
    const int code = keyCodeOf(activation, args);
    return code >= 0 && activation.vm().input.keysDown[static_cast<std::size_t>(code)];
}

Value isToggled(Activation& activation, Object*, std::span<const Value> args) {
    const InputState& input = activation.vm().input;
    switch (keyCodeOf(activation, args)) {
        case 20: return input.capsLock;
        case 144: return input.numLock;
        case 145: return input.scrollLock;
        default: return false;
    }
}

Value getCode(Activation& activation, Object*, std::span<const Value>) { return activation.vm().input.lastKeyCode; }
Value getAscii(Activation& activation, Object*, std::span<const Value>) { return activation.vm().input.lastAscii; }

}  // namespace

AVM1_GLOBAL_CLASS(Key, 3) {
    Object* key = makeGlobalBroadcaster(vm, QStringLiteral("Key"));
    vm.defineMethod(key, QStringLiteral("isDown"), &isDown);
    vm.defineMethod(key, QStringLiteral("isToggled"), &isToggled);
    vm.defineMethod(key, QStringLiteral("getCode"), &getCode);
    vm.defineMethod(key, QStringLiteral("getAscii"), &getAscii);
    static const std::pair<const char*, int> kConstants[] = {
        {"ALT", 18},    {"BACKSPACE", 8}, {"CAPSLOCK", 20}, {"CONTROL", 17}, {"DELETEKEY", 46},
        {"DOWN", 40},   {"END", 35},      {"ENTER", 13},    {"ESCAPE", 27},  {"HOME", 36},
        {"INSERT", 45}, {"LEFT", 37},     {"PGDN", 34},     {"PGUP", 33},    {"RIGHT", 39},
        {"SHIFT", 16},  {"SPACE", 32},    {"TAB", 9},       {"UP", 38},
    };
    for (const auto& [name, code] : kConstants)
        key->define(QString::fromLatin1(name), Value(code), DontEnum | DontDelete | ReadOnly);
}

}  // namespace swf::avm1
