// Conversions between twips (1/1440 inch), in which the program's logic works, and pixels.
#pragma once

#include <cmath>

namespace rv {

// Nearest whole pixel; a value exactly halfway goes to the even neighbour.
inline int twipsToPixels(int twips, int twipsPerPixel) {
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / twipsPerPixel));
}

inline int pixelsToTwips(int pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace rv
