// Where a frame is drawn. Qt's raster engine hands the spans of every large fill to its global
// thread pool and waits for them, unless the painter already runs on one of that pool's threads.
// On a machine of few cores the hand-over (a wake-up and a wait per 64 spans) costs more than the
// shared work: measured at 1920x1080 on two cores, it was a third to a half of a frame's processor
// time.
#pragma once

#include <functional>

namespace swf::render {

// Runs `draw` on a thread of Qt's global pool and waits for it, so that every fill it makes stays
// on that thread; on a pool thread already, it runs in place.
void drawOnPoolThread(const std::function<void()>& draw);

}  // namespace swf::render
