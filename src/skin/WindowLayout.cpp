#include "skin/WindowLayout.h"

#include "app/Module1.h"
#include "app/Twips.h"
#include "app/WidgetTwips.h"
#include "platform/Platform.h"
#include "skin/BarDrawing.h"
#include "skin/BarGeometry.h"
#include "skin/PictureBox.h"
#include "skin/WindowFrame.h"

namespace rv {

namespace {

// Growing the window may lay it out again before this returns; each check reads the sizes afresh.
void springBackToMinimum(const BarContext& c, int tpp) {
    if (!isNormalState(c.window)) return;  // a minimised or maximised window's size cannot be set
    auto fixNow = [&] {
        const QSize outer = outerSizeTwips(c.window, tpp);
        return minimumSizeFix(outer.width(), outer.height(), c.m.ButtonStripWidth, widthTwips(c.picBar2, tpp),
                              c.m.MinWindowHeight);
    };
    if (auto width = fixNow().width) setOuterWidthTwips(c.window, *width, tpp);
    if (auto height = fixNow().height) setOuterHeightTwips(c.window, *height, tpp);
}

void placeAreasNow(const BarContext& c, int tpp) {
    const QSize inner = innerSizeTwips(c.window, tpp);
    const AreaPlacement p =
        placeAreas(inner.width(), inner.height(), heightTwips(c.picBar1, tpp), widthTwips(c.picBar2, tpp));
    setTopTwips(c.picBar1, p.bar1Top, tpp);
    if (p.bar1Width) setWidthTwips(c.picBar1, *p.bar1Width, tpp);
    setLeftTwips(c.picBar2, p.bar2Left, tpp);
    if (p.bar2Height) setHeightTwips(c.picBar2, *p.bar2Height, tpp);
    if (p.movieHeight) setHeightTwips(c.Flash, *p.movieHeight, tpp);
    if (p.movieWidth) setWidthTwips(c.Flash, *p.movieWidth, tpp);
}

}  // namespace

std::int32_t rememberedTwips(std::int32_t stored, std::int32_t current, int tpp) {
    // The window is sized in whole pixels, so a size in twips comes back rounded to a pixel. A stored
    // size that still gives the window's pixel size is kept as it stands: an unchanged window writes
    // back exactly the size it was given.
    return twipsToPixels(stored, tpp) * tpp == current ? stored : current;
}

void layOutMainWindow(const BarContext& c, bool rememberSize) {
    if (!c.window.isVisible()) return;
    const int tpp = c.platform.twipsPerPixel();
    springBackToMinimum(c, tpp);
    placeAreasNow(c, tpp);
    drawBottomBarTiles(c);
    drawSideBar(c);
    placeAreasNow(c, tpp);
    if (rememberSize && isNormalState(c.window)) {
        const QSize outer = outerSizeTwips(c.window, tpp);
        c.m.Settings.WindowWidth = rememberedTwips(c.m.Settings.WindowWidth, outer.width(), tpp);
        c.m.Settings.WindowHeight = rememberedTwips(c.m.Settings.WindowHeight, outer.height(), tpp);
    }
}

}  // namespace rv
