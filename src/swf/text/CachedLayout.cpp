#include "swf/text/CachedLayout.h"

namespace swf::text {

const TextLayout& CachedLayout::get(const TextEditModel& model, const LayoutOptions& options, FontLibrary& fonts) {
    if (!layout_ || revision_ != model.revision() || !(options_ == options)) {
        layout_ = layoutText(model.text(), options, fonts);
        revision_ = model.revision();
        options_ = options;
    }
    return *layout_;
}

}  // namespace swf::text
