#include "swf/io/SharedSpan.h"

#include <functional>

namespace swf {

SharedSpan MovieBytes::keep(std::span<const std::uint8_t> part) const {
    if (all_ && !part.empty()) {
        const std::uint8_t* begin = all_->data();
        const std::uint8_t* end = begin + all_->size();
        // Compared as std::less_equal does, which is defined for pointers into different arrays.
        if (std::less_equal<>()(begin, part.data()) && std::less_equal<>()(part.data() + part.size(), end))
            return {all_, static_cast<std::uint32_t>(part.data() - begin), static_cast<std::uint32_t>(part.size())};
    }
    return SharedSpan::owning({part.begin(), part.end()});
}

}  // namespace swf
