// The player's brake on properties that call themselves: a getter, setter or watcher of one
// property (its owner and name) may run at most kLimit times at once. A call past that is not
// made: a getter gives the property's stored value, a setter or watcher is skipped and the value
// is stored as it is. Scripts written for SWF 6, where a getter reading its own property read the
// stored value, stay finite this way.
#pragma once

#include "swf/avm1/Interpreter.h"

namespace swf::avm1 {

class PropertyCall {
public:
    static constexpr int kLimit = 65;

    PropertyCall(Interpreter& vm, const Object* owner, const QString& name)
        : calls_(vm.propertyCalls), key_(owner, name) {
        int& running = calls_[key_];
        allowed_ = running < kLimit;
        if (allowed_) ++running;
    }
    ~PropertyCall() {
        if (!allowed_) return;
        // The property may have been deleted meanwhile (see forget).
        if (const auto it = calls_.find(key_); it != calls_.end() && --it->second <= 0) calls_.erase(it);
    }
    // A deleted property's calls do not count against one made later under its name.
    static void forget(Interpreter& vm, const Object* owner, const QString& name) {
        vm.propertyCalls.erase({owner, name});
    }
    PropertyCall(const PropertyCall&) = delete;
    PropertyCall& operator=(const PropertyCall&) = delete;

    bool allowed() const { return allowed_; }

private:
    std::map<std::pair<const Object*, QString>, int>& calls_;
    std::pair<const Object*, QString> key_;
    bool allowed_ = false;
};

}  // namespace swf::avm1
