// Which sprite instances are alive, so that queued frame actions never run on a removed one and
// a movie cannot create instances without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace swf {

class SpriteInstance;

class InstanceRegistry {
public:
    static constexpr std::size_t kMaxInstances = 20000;

    bool full() const { return live_.size() >= kMaxInstances; }
    std::uint64_t add(const SpriteInstance* instance) {
        live_[instance] = ++lastSerial_;
        return lastSerial_;
    }
    void remove(const SpriteInstance* instance) { live_.erase(instance); }
    bool alive(const SpriteInstance* instance, std::uint64_t serial) const {
        const auto it = live_.find(instance);
        return it != live_.end() && it->second == serial;
    }

private:
    std::unordered_map<const SpriteInstance*, std::uint64_t> live_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace swf
