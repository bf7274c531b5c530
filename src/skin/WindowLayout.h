// Lays the main window out for its current size: keeps it at least as large as the skin needs,
// places the bars and the movie area, tiles both bars and remembers the normal-state size.
#pragma once

#include <cstdint>

#include "skin/BarContext.h"

namespace rv {

// The size to remember for a stored size `stored` when the window now measures `current` (twips).
std::int32_t rememberedTwips(std::int32_t stored, std::int32_t current, int tpp);

// Does nothing while the window is not visible (before its first display). The normal-state size is
// remembered unless `rememberSize` is false (while the window is still taking a size it was given).
void layOutMainWindow(const BarContext& c, bool rememberSize = true);

}  // namespace rv
