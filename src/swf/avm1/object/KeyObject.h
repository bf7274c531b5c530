// The global Key object: which keys are down, the last key pressed, and (through AsBroadcaster)
// the listeners that hear onKeyDown and onKeyUp. Input handling tells it about keys and then
// broadcasts the event to the listeners.
#pragma once

#include "swf/avm1/object/Object.h"

#include <set>

namespace swf::avm1 {

class KeyObject : public Object {
public:
    using Object::Object;

    void pressed(int code, int ascii) {
        down.insert(code);
        lastCode = code;
        lastAscii = ascii;
        if (code == kCapsLock) capsLock = !capsLock;
        if (code == kNumLock) numLock = !numLock;
    }
    void released(int code) { down.erase(code); }

    static constexpr int kCapsLock = 20;
    static constexpr int kNumLock = 144;

    std::set<int> down;
    int lastCode = 0;
    int lastAscii = 0;
    bool capsLock = false;
    bool numLock = false;
};

}  // namespace swf::avm1
