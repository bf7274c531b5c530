// A field's layout kept between frames: laid out again only when the text, its formats, the
// layout options or the field's box changed.
#pragma once

#include "swf/text/TextEditModel.h"
#include "swf/text/TextLayout.h"

#include <optional>

namespace swf::text {

class CachedLayout {
public:
    const TextLayout& get(const TextEditModel& model, const LayoutOptions& options, FontLibrary& fonts);

    // A field's layout in the box `bounds`, and the box it shows: with auto-size on, the box
    // sized to the text. A field that does not wrap is laid out again at its new width, so
    // that its lines align within the box they show in.
    struct Sized {
        const TextLayout& layout;
        Rect bounds;
    };
    Sized get(const TextEditModel& model, LayoutOptions options, const Rect& bounds, AutoSize autoSize,
              FontLibrary& fonts);

    // For changes the model does not see (fonts loaded later).
    void invalidate() { layout_.reset(); }

private:
    bool fresh(const TextEditModel& model, const LayoutOptions& options) const;

    std::optional<TextLayout> layout_;
    std::uint64_t revision_ = 0;
    LayoutOptions options_;
    // What the last sized layout was asked for and what it showed.
    std::optional<std::pair<Rect, AutoSize>> box_;
    LayoutOptions boxOptions_;
    Rect shown_;
};

}  // namespace swf::text
