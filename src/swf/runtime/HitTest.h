// Exact hit tests on the display tree: whether a stage point falls on what an object shows
// (filled areas and lines of its shapes, through its matrices and masks), and which object the
// pointer finds at a point. Shapes are tested against the same compiled paths that are drawn.
#pragma once

#include <QPointF>
#include <functional>

namespace swf {

class DisplayObject;
class Stage;

// Whether `stagePoint` (twips) falls on `object`. Objects hidden with _visible are left out when
// `skipInvisible` (the pointer passes through them; a script's hitTest does not).
bool hitsPoint(const DisplayObject& object, QPointF stagePoint, bool skipInvisible);

// What the pointer may find: the kinds and clips that take mouse input are the script layer's
// to say (a clip takes it once it has a button handler).
struct MouseRules {
    std::function<bool(const DisplayObject&)> takesMouse;
    // The object whose shape stands for `object`'s when the pointer is tested (a clip's hitArea);
    // null for its own.
    std::function<const DisplayObject*(const DisplayObject&)> hitAreaOf;
};

// The topmost object at `stagePoint` that takes mouse input: the highest level first, and in a
// clip the highest depth first. A clip that takes mouse input answers for everything inside it.
// Null when none.
DisplayObject* mouseTargetAt(const Stage& stage, QPointF stagePoint, const MouseRules& rules);

// The topmost object drawn at `stagePoint`, whatever its kind, outside `excluded` (the object
// being dragged): what _droptarget names. Null when none.
DisplayObject* objectAt(const Stage& stage, QPointF stagePoint, const DisplayObject* excluded);

}  // namespace swf
