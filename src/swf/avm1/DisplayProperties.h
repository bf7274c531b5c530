// The properties every display object shows to scripts (_x, _y, _xscale, ... _ymouse), by name
// and by the index GetProperty and SetProperty use, and the paths that name display objects.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>

namespace swf {
class DisplayObject;
}

namespace swf::avm1 {

class Activation;

enum DisplayProperty {
    PropX,
    PropY,
    PropXScale,
    PropYScale,
    PropCurrentFrame,
    PropTotalFrames,
    PropAlpha,
    PropVisible,
    PropWidth,
    PropHeight,
    PropRotation,
    PropTarget,
    PropFramesLoaded,
    PropName,
    PropDropTarget,
    PropUrl,
    PropHighQuality,
    PropFocusRect,
    PropSoundBufTime,
    PropQuality,
    PropXMouse,
    PropYMouse,
    DisplayPropertyCount
};

// The index of "_x" ... "_ymouse" (any letter case), or -1.
int displayPropertyIndex(const QString& name);
QString displayPropertyName(int index);
Value getDisplayProperty(Activation& activation, DisplayObject& object, int index);
void setDisplayProperty(Activation& activation, DisplayObject& object, int index, const Value& value);

// "_level0.a.b", as targetPath() and tracing a clip show it.
QString dotPath(const DisplayObject& object);
// "/a/b", as _target shows it ("/" for a level).
QString slashPath(const DisplayObject& object);

}  // namespace swf::avm1
