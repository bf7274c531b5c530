#include "skin/BarDrawing.h"

#include "app/Module1.h"
#include "app/Twips.h"
#include "app/WidgetTwips.h"
#include "platform/Platform.h"
#include "skin/ImageBox.h"
#include "skin/PictureBox.h"
#include "skin/SkinDefinition.h"

namespace rv {

namespace {

constexpr int SlotBarTile = 0;
constexpr int SlotSideTile = 9;
constexpr int SlotSidePiece = 10;

// The scratch picture's size in twips, after loading `slot` into it (a failed load leaves the one before).
QSize loadScratch(const BarContext& c, int slot) {
    LoadSkinPicture(c.m, c.imgTemp, slot);
    return c.imgTemp.pictureSizeTwips(c.platform.twipsPerPixel());
}

// Copies the part of the scratch picture that starts at (sourceX, 0), `width` wide and as high as
// the picture, unscaled onto `box` with its top left corner at (x, y). All in twips; the edges are
// brought to whole pixels so that pieces drawn side by side meet without a gap.
void drawScratch(const BarContext& c, PictureBox& box, std::int64_t sourceX, std::int64_t width, std::int64_t x,
                 std::int64_t y) {
    const int tpp = c.platform.twipsPerPixel();
    const QImage& picture = c.imgTemp.picture();
    const int left = twipsToPixels(x, tpp);
    const int pixelWidth = twipsToPixels(x + width, tpp) - left;
    box.drawPicture(picture, QPoint(left, twipsToPixels(y, tpp)),
                    QRect(twipsToPixels(sourceX, tpp), 0, pixelWidth, picture.height()));
}

void drawWholeScratch(const BarContext& c, PictureBox& box, std::int64_t x, std::int64_t y) {
    drawScratch(c, box, 0, c.imgTemp.pictureSizeTwips(c.platform.twipsPerPixel()).width(), x, y);
}

}  // namespace

void applySkinSizes(const BarContext& c) {
    const int tpp = c.platform.twipsPerPixel();
    setHeightTwips(c.picBar1, loadScratch(c, SlotBarTile).height(), tpp);
    setWidthTwips(c.picBar2, loadScratch(c, SlotSideTile).width(), tpp);
}

void drawButtonPictures(const BarContext& c) {
    std::int32_t x = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        const QSize sprite = loadScratch(c, i + 1);
        if (i == 0) setHeightTwips(c.picBar1, sprite.height(), c.platform.twipsPerPixel());
        if (i >= 1) x += c.m.ButtonWidths[i - 1];
        const std::int32_t width = buttonWidthOfSprite(sprite.width());
        drawScratch(c, c.picBar1, 0, width, x, 0);
        c.m.ButtonWidths[i] = width;
    }
    c.m.ButtonStripWidth = x + c.m.ButtonWidths[ButtonCount - 1];
}

void PaintButton(const BarContext& c, int button, ButtonLook look) {
    if (button < 0 || button >= ButtonCount) return;
    const QSize sprite = loadScratch(c, button + 1);
    // The highlighted look starts where the strip's button ends, as drawn by the last strip drawing.
    const std::int32_t sourceX = look == ButtonLook::Normal ? 0 : c.m.ButtonWidths[button];
    drawScratch(c, c.picBar1, sourceX, buttonWidthOfSprite(sprite.width()), buttonLeft(c.m.ButtonWidths, button), 0);
}

void drawBottomBarTiles(const BarContext& c) {
    const int tpp = c.platform.twipsPerPixel();
    const QSize tile = loadScratch(c, SlotBarTile);
    setHeightTwips(c.picBar1, tile.height(), tpp);
    for (std::int64_t left : bottomTileLefts(widthTwips(c.picBar1, tpp), c.m.ButtonStripWidth, tile.width()))
        drawWholeScratch(c, c.picBar1, left, 0);
}

void drawSideBar(const BarContext& c) {
    const int tpp = c.platform.twipsPerPixel();
    const QSize piece = loadScratch(c, SlotSidePiece);
    setWidthTwips(c.picBar2, piece.width(), tpp);
    const std::int64_t footTop = sideBarFootTop(heightTwips(c.picBar2, tpp), piece.height());
    drawWholeScratch(c, c.picBar2, 0, footTop);
    c.m.MinWindowHeight = static_cast<std::int32_t>(Nearest(piece.height()));

    const QSize tile = loadScratch(c, SlotSideTile);
    for (std::int64_t top : sideTileTops(footTop, heightTwips(c.picBar2, tpp), tile.height()))
        drawWholeScratch(c, c.picBar2, 0, top);
}

}  // namespace rv
