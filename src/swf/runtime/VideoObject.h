// A video display (DefineVideoStream); it shows nothing until video playback exists.
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class VideoObject : public SimpleDisplayObject<VideoObject, DisplayKind::Video> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
};

}  // namespace swf
