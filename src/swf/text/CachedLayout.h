// A field's layout kept between frames: laid out again only when the text, its formats or
// the layout options changed.
#pragma once

#include "swf/text/TextEditModel.h"
#include "swf/text/TextLayout.h"

#include <optional>

namespace swf::text {

class CachedLayout {
public:
    const TextLayout& get(const TextEditModel& model, const LayoutOptions& options, FontLibrary& fonts);
    // For changes the model does not see (fonts loaded later).
    void invalidate() { layout_.reset(); }

private:
    std::optional<TextLayout> layout_;
    std::uint64_t revision_ = 0;
    LayoutOptions options_;
};

}  // namespace swf::text
