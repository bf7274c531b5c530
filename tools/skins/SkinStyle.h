// The look of one generated skin: its sizes and its palette.
#pragma once

#include <QColor>
#include <QString>

namespace rv::skins {

struct SkinStyle {
    QString name;     // the definition file's name
    QString folder;   // the pictures' subfolder in the skins folder
    int button = 40;  // a button is this many pixels square; its sprite twice as wide
    int sideWidth = 14;
    int pieceHeight = 200;           // the window's minimum outer height, in pixels
    QColor barTop, barBottom;        // the bar's vertical gradient
    QColor edgeLight;                // the bevel along the movie area
    QColor edgeDark;                 // the groove between button groups, the grip dots' shadow
    QColor sideLeft, sideRight;      // the side bar's horizontal gradient
    QColor icon;                     // icons in their normal look
    QColor iconShadow;               // the one-pixel emboss under a normal icon
    QColor accentTop, accentBottom;  // the highlight's fill
    QColor iconLit;                  // icons in their highlighted look
};

SkinStyle defaultStyle();
SkinStyle lightStyle();

}  // namespace rv::skins
