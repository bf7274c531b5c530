// The skin definition: the skins folder and the eleven picture slots named by a skin file.
#pragma once

#include <QString>

namespace rv {

struct Module1;

// AppFolder followed by "skins/".
QString SkinsFolder(const Module1& m);

// Reads the definition file named by Settings.SkinName into SkinImages; false when it cannot be read.
bool LoadSkinFile(Module1& m);

}  // namespace rv
