// Opens the options dialog over the main window; the misc menu's settings entry calls it after
// halting the movie.
#pragma once

namespace rv {

class Platform;
class frmMain;
class frmOption;
struct Module1;

// Shows a newly loaded dialog, modeless. When one is open already it is brought to the front
// as it stands, not loaded again.
frmOption* showOptionDialog(Module1& m, Platform& platform, frmMain& window);

}  // namespace rv
