#include "skin/WindowLayout.h"

#include "app/Module1.h"
#include "platform/Platform.h"
#include "skin/BarDrawing.h"
#include "skin/BarGeometry.h"
#include "skin/PictureBox.h"
#include "skin/WidgetTwips.h"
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

void layOutMainWindow(const BarContext& c) {
    if (!c.window.isVisible()) return;
    const int tpp = c.platform.twipsPerPixel();
    springBackToMinimum(c, tpp);
    placeAreasNow(c, tpp);
    drawBottomBarTiles(c);
    drawSideBar(c);
    placeAreasNow(c, tpp);
    if (isNormalState(c.window)) {
        const QSize outer = outerSizeTwips(c.window, tpp);
        c.m.Settings.WindowWidth = outer.width();
        c.m.Settings.WindowHeight = outer.height();
    }
}

}  // namespace rv
