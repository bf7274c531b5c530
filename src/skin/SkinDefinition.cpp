#include "skin/SkinDefinition.h"

#include "app/Module1.h"

namespace rv {

QString SkinsFolder(const Module1& m) { return m.AppFolder + QStringLiteral("skins/"); }

// The skin definition reader arrives with the control bar; until then no slot is filled.
bool LoadSkinFile(Module1&) { return false; }

}  // namespace rv
