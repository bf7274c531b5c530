#include "swf/runtime/PlayerHost.h"

namespace swf {

double NullHost::random() {
    // xorshift64*: reproducible from run to run, good enough for a movie's dice.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

}  // namespace swf
