// What the timelines tell the script layer: frame actions to queue, objects made and removed.
// The runtime runs no script itself; the interpreter implements these hooks.
#pragma once

#include "swf/format/ControlTags.h"

namespace swf {

class DisplayObject;
class MovieClip;

class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;
    // A frame's DoAction: to run after the frame's stepping, in the order they were reported.
    virtual void frameActions(MovieClip& clip, const SharedActions& actions) = 0;
    // A DoInitAction met for the first time: to run before the frame's objects are placed.
    virtual void initActions(MovieClip& clip, const DoInitAction& init) = 0;
    // A display object was put on the tree (by the timeline, with its placement, or by a script
    // without one), before its own first frame is entered.
    virtual void objectCreated(DisplayObject& object, const PlaceObject* placement) = 0;
    // A display object is being taken off the tree (it and its children are still in place).
    virtual void objectRemoved(DisplayObject& object) = 0;
    // Whether a handler waits for the object, or a clip inside it, to unload. Such an object that
    // its timeline removes stays until the scripts then queued have run.
    virtual bool awaitsUnload(DisplayObject& object) {
        (void)object;
        return false;
    }
};

// Hooks that ignore everything: a stage without scripts.
class NoScriptHooks : public ScriptHooks {
public:
    void frameActions(MovieClip&, const SharedActions&) override {}
    void initActions(MovieClip&, const DoInitAction&) override {}
    void objectCreated(DisplayObject&, const PlaceObject*) override {}
    void objectRemoved(DisplayObject&) override {}
};

}  // namespace swf
