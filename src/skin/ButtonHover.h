// Tracking the bar button under the pointer: HoverButton follows it, and, when the setting and
// the play state allow, the button under the pointer is shown highlighted.
#pragma once

#include <cstdint>
#include <functional>

#include "skin/BarGeometry.h"

namespace rv {

struct Module1;

enum class HoverMode { Drawing, Tracking };

// ButtonAnimation 0 always draws, 1 draws only while no movie plays; 2 and any other value never.
HoverMode hoverMode(std::int32_t buttonAnimation, bool isPlaying);

using PaintButtonFn = std::function<void(int button, ButtonLook look)>;

// A pointer move over the bottom bar at x (twips from its left edge).
void BarMouseMove(Module1& m, double x, const PaintButtonFn& paint);

}  // namespace rv
