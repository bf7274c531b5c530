// Lays the main window out for its current size: keeps it at least as large as the skin needs,
// places the bars and the movie area, tiles both bars and remembers the normal-state size.
#pragma once

#include "skin/BarContext.h"

namespace rv {

// Does nothing while the window is not visible (before its first display).
void layOutMainWindow(const BarContext& c);

}  // namespace rv
