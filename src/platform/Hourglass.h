// Shows the hourglass pointer for the lifetime of a scope, so every way out of a handler sets it back.
#pragma once

#include "platform/Platform.h"

namespace rv {

class Hourglass {
public:
    explicit Hourglass(Platform& platform) : platform_(platform) { platform_.setHourglass(true); }
    ~Hourglass() { platform_.setHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Platform& platform_;
};

}  // namespace rv
