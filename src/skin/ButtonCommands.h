// What the bottom bar's buttons do: the command of each button on the release of the left mouse
// button, and the hold-to-scrub of the two step buttons, which runs inside the press.
#pragma once

#include <QPoint>
#include <Qt>
#include <cstdint>

namespace rv {

class MainWindowView;
class MovieOps;
class Platform;
struct Module1;

// Frames per scrub step for a movie of `totalFrames` frames: 2 up to 80 frames, else one eightieth.
std::int32_t scrubStep(std::int32_t totalFrames);

class ButtonCommands {
public:
    ButtonCommands(Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view);

    // A press of the left button on a step button holds the pointer and scrubs until the release;
    // it returns only when the scrub has ended. `globalPos` is where the pointer is held.
    void press(Qt::MouseButton button, QPoint globalPos);
    // The release of the left button runs the command of the button under the pointer.
    void release(Qt::MouseButton button);
    // The scrub loop: steps the movie once per pass until IsHolding goes False.
    void subNext();

    // One step of a step button (0 back, 4 forward) as a scrub pass makes it, then the play
    // state; nothing while no movie was opened or dropped.
    void stepOnce(std::int32_t button);
    // Pauses a playing movie; plays a paused one on from its frame, or, when the control holds
    // no movie, runs the play button's command.
    void playOrPause();

    // True from a press on a step button until the next release of the left button.
    bool IsHolding = false;

private:
    void runCommand(std::int32_t button);
    void step(std::int32_t button, std::int32_t stepFrames);

    Module1& m_;
    Platform& platform_;
    MovieOps& flash_;
    MainWindowView& view_;
};

}  // namespace rv
