// The program's name as its windows and message boxes show it.
#pragma once

#include <QString>

namespace rv {

inline const QString ProgramTitle = QStringLiteral("REEL VORTEX");

}  // namespace rv
