// The program's entry: one instance, the command line, the program folder, settings, skin, main window.
#pragma once

namespace rv {

class Platform;
struct Module1;

// Runs `Main` up to showing the main window; false when another instance runs and this one must end.
// The caller then runs the event loop. Exposed apart from main() so that tests can drive it.
bool Main(Module1& m, Platform& platform);

int runProgram(int argc, char** argv);

}  // namespace rv
