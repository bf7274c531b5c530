#include "search/SearchLayout.h"

#include <algorithm>
#include <cmath>

namespace rv {

std::optional<QSize> snappedOuterSize(QSize outer) {
    if (outer.width() >= SearchWindowMinimum && outer.height() >= SearchWindowMinimum) return std::nullopt;
    return QSize(std::max(outer.width(), SearchWindowMinimum), std::max(outer.height(), SearchWindowMinimum));
}

SearchLayout layoutSearchWindow(const SearchLayoutInput& in) {
    SearchLayout out;
    out.listWidth = std::max(0, in.scaleWidth - 440);
    out.buttonLeft = static_cast<double>(in.textLeft) + out.listWidth - in.buttonWidth;
    out.listHeight = std::max(0.0, in.scaleHeight - in.listTop - 1.5 * in.buttonHeight);
    out.buttonTop = in.listTop + out.listHeight + std::nearbyint(in.buttonHeight / 3.0);
    const double column1 = std::nearbyint(out.listWidth - 1.3 * in.column2Width);
    out.column1Width = static_cast<int>(std::clamp(column1, 0.0, 32767.0));
    return out;
}

}  // namespace rv
