// The simple entries of the misc menu: full screen, settings and the version box.
#pragma once

#include <QString>

#include "app/ProgramTitle.h"

namespace rv {

class MainWindowView;
class MovieOps;
class Platform;
struct Module1;

inline const QString VersionTitle = QStringLiteral("バージョン情報");
inline const QString VersionText = ProgramTitle + QStringLiteral("\r\nバージョン 3.61\r\n作者：The Quorvane");

// Beeps when no movie was opened or dropped; otherwise shows the full-screen window.
void FullScreenCommand(const Module1& m, Platform& platform, MainWindowView& view);
// Unloads the frame and halts the movie before the options dialog shows.
void OptionsCommand(Platform& platform, MovieOps& flash, MainWindowView& view);
void VersionCommand(Platform& platform);

}  // namespace rv
