/*
 * Builds the two bundled skin styles by filling every SkinStyle field explicitly. The default
 * style repeats the struct's default sizes (40, 14 and 200), while the light style enlarges them
 * to 44, 18 and 220 and swaps the dark palette for a pale one with an orange highlight.
 */
#include "SkinStyle.h"

namespace rv::skins {

SkinStyle defaultStyle() {
    SkinStyle s;
    s.name = QStringLiteral("Default");
    s.folder = QStringLiteral("Default");
    s.button = 40;
    s.sideWidth = 14;
    s.pieceHeight = 200;
    s.barTop = QColor(0x2c, 0x31, 0x39);
    s.barBottom = QColor(0x17, 0x1a, 0x1f);
    s.edgeLight = QColor(0x45, 0x4c, 0x57);
    s.edgeDark = QColor(0x0c, 0x0e, 0x11);
    s.sideLeft = QColor(0x24, 0x28, 0x2f);
    s.sideRight = QColor(0x1a, 0x1d, 0x22);
    s.icon = QColor(0xc9, 0xd1, 0xd9);
    s.iconShadow = QColor(0, 0, 0, 150);
    s.accentTop = QColor(0x38, 0xbd, 0xf8);
    s.accentBottom = QColor(0x02, 0x84, 0xc7);
    s.iconLit = QColor(0xff, 0xff, 0xff);
    return s;
}

SkinStyle lightStyle() {
    SkinStyle s;
    s.name = QStringLiteral("Light");
    s.folder = QStringLiteral("Light");
    s.button = 44;
    s.sideWidth = 18;
    s.pieceHeight = 220;
    s.barTop = QColor(0xfb, 0xfb, 0xfc);
    s.barBottom = QColor(0xe2, 0xe5, 0xea);
    s.edgeLight = QColor(0xc3, 0xc8, 0xd0);
    s.edgeDark = QColor(0xb4, 0xba, 0xc3);
    s.sideLeft = QColor(0xf3, 0xf4, 0xf6);
    s.sideRight = QColor(0xe4, 0xe7, 0xeb);
    s.icon = QColor(0x37, 0x41, 0x51);
    // Dark icons on this pale bar get a mostly opaque white emboss, where the default style uses
    // translucent black.
    s.iconShadow = QColor(255, 255, 255, 200);
    s.accentTop = QColor(0xfb, 0x92, 0x3c);
    s.accentBottom = QColor(0xea, 0x58, 0x0c);
    s.iconLit = QColor(0xff, 0xff, 0xff);
    return s;
}

}  // namespace rv::skins
