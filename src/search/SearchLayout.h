// Where the search window's controls go when the window is resized, in twips.
#pragma once

#include <QSize>
#include <optional>

namespace rv {

inline constexpr int SearchWindowMinimum = 3000;  // outer width and height, twips

// The outer size to snap back to when the window was made smaller than the minimum; nothing when
// it is large enough.
std::optional<QSize> snappedOuterSize(QSize outer);

struct SearchLayoutInput {
    int scaleWidth = 0;  // inner size of the window
    int scaleHeight = 0;
    int listTop = 0;
    int textLeft = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    int column2Width = 0;
};

struct SearchLayout {
    int listWidth = 0;  // also the width of the filter box
    double listHeight = 0;
    double buttonLeft = 0;
    double buttonTop = 0;
    int column1Width = 0;
};

// The list and filter box follow the width, the list the height, and the save button sits below
// the list's right edge. Sizes that would come out negative are 0, and the name column's width
// stays within what the list can hold (0 to 32767).
SearchLayout layoutSearchWindow(const SearchLayoutInput& in);

}  // namespace rv
