#include "swf/text/CachedLayout.h"

namespace swf::text {

bool CachedLayout::fresh(const TextEditModel& model, const LayoutOptions& options) const {
    return layout_ && revision_ == model.revision() && options_ == options;
}

const TextLayout& CachedLayout::get(const TextEditModel& model, const LayoutOptions& options, FontLibrary& fonts) {
    if (!fresh(model, options)) {
        layout_ = layoutText(model.text(), options, fonts);
        revision_ = model.revision();
        options_ = options;
        box_.reset();
    }
    return *layout_;
}

CachedLayout::Sized CachedLayout::get(const TextEditModel& model, LayoutOptions options, const Rect& bounds,
                                      AutoSize autoSize, FontLibrary& fonts) {
    options.width = bounds.width();
    const auto box = std::make_pair(bounds, autoSize);
    if (layout_ && revision_ == model.revision() && box_ == box && boxOptions_ == options) return {*layout_, shown_};
    const TextLayout* layout = &get(model, options, fonts);
    Rect shown = autoSizedBounds(bounds, *layout, autoSize, options.wordWrap);
    if (shown.width() != options.width) {
        LayoutOptions sized = options;
        sized.width = shown.width();
        layout = &get(model, sized, fonts);
    }
    box_ = box;
    boxOptions_ = options;
    shown_ = shown;
    return {*layout, shown_};
}

}  // namespace swf::text
