// The mouse as the movie sees it: every event moves the pointer, tells the clips' mouse events
// and the Mouse listeners, and then plays the button events (roll over and out, press, release,
// drag over and out) on the object under the pointer, as the player orders them.
#pragma once

#include <QPointF>
#include <cstdint>

namespace swf {
class DisplayObject;
}

namespace swf::avm1 {

class Interpreter;

enum class MouseCursor { Arrow, Hand, IBeam };

class MouseInput {
public:
    explicit MouseInput(Interpreter& vm) : vm_(vm) {}

    // Points are stage twips.
    void move(QPointF stagePoint);
    void press(QPointF stagePoint);
    void release(QPointF stagePoint);
    // Turns of the wheel; positive turns away from the user.
    void wheel(int delta);
    // Finds the object under the pointer again (the stage changed under a still pointer).
    void refresh();

    // What the pointer shows over the movie now.
    MouseCursor cursor();

private:
    // The clips' mouse events (handlers, then methods) and the Mouse listeners.
    void broadcast(std::uint32_t clipEvent, const char* method);
    // Moves the drag and finds what the pointer is over now, with the events that follow.
    void pointerAt(QPointF stagePoint);
    void updateHover();
    // The object under `stagePoint` that takes mouse input.
    DisplayObject* targetAt(QPointF stagePoint);

    Interpreter& vm_;
};

}  // namespace swf::avm1
