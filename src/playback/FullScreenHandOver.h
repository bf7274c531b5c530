// Moving the current movie from the main window's control into the full-screen window's and back.
// The frame reached travels with it: ten frames back on the way in, unchanged on the way out.
#pragma once

#include <cstdint>
#include <functional>

namespace rv {

class MovieOps;
class Platform;
struct Module1;

// The frame the full-screen movie starts at when the main movie was at `frame`.
std::int32_t fullScreenStartFrame(std::int32_t frame);

// Takes the main movie's frame, yields, starts CurrentMovie in `full` and empties `main`.
// The full-screen movie plays whatever the play state. When `stillWanted` says no after the
// yield (the user left the view during it), nothing is moved and the result is false.
bool handOverToFullScreen(const Module1& m, Platform& platform, MovieOps& main, MovieOps& full,
                          const std::function<bool()>& stillWanted = {});

// Gives CurrentMovie back to `main` at the frame `full` reached, playing or halted as IsPlaying says.
void handBackFromFullScreen(const Module1& m, MovieOps& main, MovieOps& full);

}  // namespace rv
