// A bitmap character placed directly on a timeline, or a script's BitmapData attached to a clip
// (attachBitmap), which shows its pixels as they are when drawn. One bitmap pixel per 20 twips.
#pragma once

#include "swf/runtime/BitmapPixels.h"
#include "swf/runtime/DisplayObject.h"

#include <memory>

namespace swf {

class BitmapObject : public SimpleDisplayObject<BitmapObject, DisplayKind::Bitmap> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
    BitmapObject(Stage& stage, std::shared_ptr<const BitmapPixels> pixels, bool smoothing)
        : SimpleDisplayObject(stage), pixels_(std::move(pixels)), smoothing_(smoothing) {}

    // The script's pixels, or null for a placed character.
    const BitmapPixels* attachedPixels() const { return pixels_.get(); }
    // The placed character; attached pixels have none.
    const Bitmap& bitmap() const { return std::get<Bitmap>(*character); }
    // The picture shown, whichever kind this is.
    const QImage& image() const { return pixels_ ? pixels_->image() : bitmap().image(); }
    // Attached pixels ask to be smoothed when scaled; a placed character's fill style says it.
    bool smoothing() const { return smoothing_; }

private:
    std::shared_ptr<const BitmapPixels> pixels_;
    bool smoothing_ = false;
};

}  // namespace swf
