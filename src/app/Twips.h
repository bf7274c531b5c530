// Conversions between twips (1/1440 inch), in which the program's logic works, and pixels.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace rv {

// Nearest whole pixel; a value exactly halfway goes to the even neighbour. Lengths may hold half
// twips. The result stays within half the int range, so that the sum or difference of two
// results still fits, whatever length a broken picture or settings file gives.
inline int twipsToPixels(double twips, int twipsPerPixel) {
    constexpr double limit = INT_MAX / 2;
    return static_cast<int>(std::clamp(std::nearbyint(twips / twipsPerPixel), -limit, limit));
}

inline int pixelsToTwips(int pixels, int twipsPerPixel) { return pixels * twipsPerPixel; }

}  // namespace rv
