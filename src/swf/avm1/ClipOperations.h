// What actions and the MovieClip class both do to clips: goto by number, label or "path:frame",
// calling a frame's actions, tellTarget, duplication and removal, dragging.
#pragma once

#include "swf/avm1/Value.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace swf {
class DisplayObject;
class MovieClip;
class Stage;
}  // namespace swf

namespace swf::avm1 {

class Activation;
class Object;
class StageObject;

// Goes to a 0-based frame and stops there.
void gotoAndStop(Activation& activation, MovieClip& clip, int frame);
// gotoAndPlay / gotoAndStop with a frame given as a script value: a 1-based number, a label, or
// "path:frame" naming another clip. `sceneBias` is added to numbers.
void gotoFrameValue(Activation& activation, StageObject* target, const Value& frame, bool play, int sceneBias = 0);
// ifFrameLoaded(frame) of a movie that is loaded whole: see frameLoaded in the source.
bool frameLoaded(Activation& activation, const Value& frame);
// call(frame): runs that frame's actions now.
void callFrameActions(Activation& activation, const Value& frame);
// tellTarget: frame actions and variables go to the clip at `path` ("" goes back).
void retarget(Activation& activation, const QString& path);
void retarget(Activation& activation, StageObject* target);

// The container depth a script's depth value names (wrapped to 32 bits); none when the value is
// not a finite number.
std::optional<int> containerDepth(Activation& activation, const Value& depth);

// duplicateMovieClip: a copy of `clip` next to it at `depth` (container depth). Null if none made.
MovieClip* duplicateClip(Activation& activation, MovieClip& clip, const QString& name, int depth, Object* initObject);
// removeMovieClip: only clips at script depths can be removed.
void removeClip(Activation& activation, DisplayObject& object);

void startDragging(Activation& activation, DisplayObject& object, bool lockCenter, std::optional<QRectF> bounds);
void stopDragging(Activation& activation);
// Moves the object being dragged to the pointer (kept inside its bounds), and notes what it is
// over for _droptarget.
void followDrag(Stage& stage);

}  // namespace swf::avm1
