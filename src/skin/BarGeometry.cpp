#include "skin/BarGeometry.h"

#include <algorithm>
#include <cmath>

namespace rv {

namespace {

// More tiles than any screen can show: guards the loops against a pathological skin.
constexpr std::int64_t MaxTiles = 100000;

// One run of tiles: n = Nearest(length / tile), one more when the length is not a whole multiple
// of the tile, and the loop draws n + 2 of them so that the run always reaches the end.
std::int64_t tilesToDraw(std::int64_t span, std::int32_t length, std::int32_t tile) {
    std::int64_t n = Nearest(static_cast<double>(span) / tile);
    if (Nearest(length) % Nearest(tile) != 0) ++n;
    return std::min(n + 2, MaxTiles);
}

}  // namespace

std::int64_t Floor(double v) { return static_cast<std::int64_t>(std::floor(v)); }

std::int64_t Nearest(double v) {
    // nearbyint follows the rounding mode, which this program never changes from to-nearest-even.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int32_t buttonWidthOfSprite(std::int32_t spriteWidth) {
    return static_cast<std::int32_t>(Floor(spriteWidth / 2.0));
}

std::int32_t buttonLeft(const ButtonWidthTable& widths, int button) {
    std::int32_t x = 0;
    for (int i = 0; i < button && i < static_cast<int>(widths.size()); ++i) x += widths[i];
    return x;
}

int buttonAt(const ButtonWidthTable& widths, double x) {
    double rightEdge = 0;
    for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
        rightEdge += widths[i];
        if (x <= rightEdge) return i;
    }
    return static_cast<int>(widths.size());
}

std::vector<std::int64_t> bottomTileLefts(std::int32_t barWidth, std::int32_t stripWidth, std::int32_t tileWidth) {
    std::vector<std::int64_t> lefts;
    if (Nearest(tileWidth) == 0) return lefts;  // a division by a zero width: the step is skipped
    const std::int64_t count = tilesToDraw(std::int64_t{barWidth} - stripWidth, barWidth, tileWidth);
    for (std::int64_t i = 0; i < count; ++i) lefts.push_back(std::int64_t{tileWidth} * i + stripWidth);
    return lefts;
}

std::int64_t sideBarFootTop(std::int32_t barHeight, std::int32_t pieceHeight) {
    return Nearest(static_cast<double>(barHeight) - pieceHeight);
}

std::vector<std::int64_t> sideTileTops(std::int64_t footTop, std::int32_t barHeight, std::int32_t tileHeight) {
    std::vector<std::int64_t> tops;
    if (Nearest(tileHeight) == 0) return tops;
    const std::int64_t count = tilesToDraw(barHeight, barHeight, tileHeight);
    for (std::int64_t i = 0; i < count; ++i) tops.push_back(footTop - std::int64_t{tileHeight} * (i + 1));
    return tops;
}

AreaPlacement placeAreas(std::int32_t innerWidth, std::int32_t innerHeight, std::int32_t bar1Height,
                         std::int32_t bar2Width) {
    auto size = [](std::int32_t v) { return v < 0 ? std::nullopt : std::optional<std::int32_t>(v); };
    AreaPlacement p;
    p.bar1Top = innerHeight - bar1Height;
    p.bar1Width = size(innerWidth - bar2Width);
    p.bar2Left = innerWidth - bar2Width;
    p.bar2Height = size(innerHeight);
    p.movieHeight = size(innerHeight - bar1Height);
    p.movieWidth = size(innerWidth - bar2Width);
    return p;
}

OuterSizeFix minimumSizeFix(std::int32_t outerWidth, std::int32_t outerHeight, std::int32_t stripWidth,
                            std::int32_t sideBarWidth, std::int32_t minWindowHeight) {
    OuterSizeFix fix;
    if (stripWidth + sideBarWidth > outerWidth) fix.width = stripWidth + sideBarWidth;
    if (minWindowHeight > outerHeight) fix.height = minWindowHeight;
    return fix;
}

}  // namespace rv
