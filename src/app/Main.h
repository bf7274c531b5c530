// The program's entry: one instance, the command line, the program folder, settings, skin, main window.
#pragma once

namespace rv {

class Platform;
struct Module1;

// Runs `Main` up to showing the main window; false when another instance runs and this one must end.
// The caller then runs the event loop. Exposed apart from main() so that tests can drive it.
bool Main(Module1& m, Platform& platform);

// Reads the skin that the settings name; when it cannot be read, the default skin instead, so
// that the bar always has buttons (SkinName then names the default skin).
void LoadStartupSkin(Module1& m);

int runProgram(int argc, char** argv);

}  // namespace rv
