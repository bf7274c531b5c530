// The control bar's arithmetic, in twips: button positions and hit testing, the tile runs that
// cover both bars, where the three areas of the main window go and the window's minimum size.
// Pure functions, so that every rule can be checked with a table of cases.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rv {

enum class ButtonLook { Normal, Highlighted };

using ButtonWidthTable = std::array<std::int32_t, 8>;

// The largest whole number not above v.
std::int64_t Floor(double v);
// v brought to the nearest whole number, a value exactly halfway going to the even neighbour.
std::int64_t Nearest(double v);

// A button is the whole part of half its sprite's width: normal look on the left, highlighted on the right.
std::int32_t buttonWidthOfSprite(std::int32_t spriteWidth);

// Left edge of button i: the widths of the buttons before it added up.
std::int32_t buttonLeft(const ButtonWidthTable& widths, int button);

// The button under position x, or 8 when x lies right of the last one; x equal to a right edge
// belongs to the button that ends there, and everything left of button 0's right edge to button 0.
int buttonAt(const ButtonWidthTable& widths, double x);

// Left edges of the tiles that cover the bottom bar right of the button strip; empty when the
// tile has no width.
std::vector<std::int64_t> bottomTileLefts(std::int32_t barWidth, std::int32_t stripWidth, std::int32_t tileWidth);

// The side bar's bottom piece sits at the bar's foot: its top edge.
std::int64_t sideBarFootTop(std::int32_t barHeight, std::int32_t pieceHeight);
// Top edges of the side tiles stacked upwards from the piece's top until they cover the bar;
// empty when the tile has no height.
std::vector<std::int64_t> sideTileTops(std::int64_t footTop, std::int32_t barHeight, std::int32_t tileHeight);

// Where the bars and the movie area go inside the client area. A size that would be negative is
// refused (no value) and the control keeps its previous one.
struct AreaPlacement {
    std::int32_t bar1Top = 0;
    std::optional<std::int32_t> bar1Width;
    std::int32_t bar2Left = 0;
    std::optional<std::int32_t> bar2Height;
    std::optional<std::int32_t> movieHeight;
    std::optional<std::int32_t> movieWidth;
};
AreaPlacement placeAreas(std::int32_t innerWidth, std::int32_t innerHeight, std::int32_t bar1Height,
                         std::int32_t bar2Width);

// The outer size the window must grow to when it is smaller than the skin needs; no value where
// it is large enough. The minimum width is the strip beside the side bar, the minimum height the
// side bar's bottom piece.
struct OuterSizeFix {
    std::optional<std::int32_t> width;
    std::optional<std::int32_t> height;
};
OuterSizeFix minimumSizeFix(std::int32_t outerWidth, std::int32_t outerHeight, std::int32_t stripWidth,
                            std::int32_t sideBarWidth, std::int32_t minWindowHeight);

}  // namespace rv
