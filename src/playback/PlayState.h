// The play state of the main window's movie and the two ways of loading one that belong to the
// main window: the open command and a dropped file.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace rv {

class MainWindowView;
class MovieOps;
class Platform;
struct Module1;

// The open dialog's two entries, Shockwave Flash movies and all files.
inline const QString MovieFileFilter = QStringLiteral("Shockwave Flash (*.swf);;All Files (*)");
// The name the open dialog shows in its name box after the last folder.
inline const QString OpenDialogName = QStringLiteral("FLASH FILE");

// "REEL VORTEX  ..:: title ::.."
QString TitleCaption(const QString& title);

// Plays when IsPlaying is set, else halts.
void ApplyPlayState(const Module1& m, MovieOps& flash);

// A file name less its last four characters; a name shorter than four keeps all of it.
QString movieTitleFromFileName(const QString& fileName);

// The open command: asks for a movie and plays it, renaming the window and clearing the
// bookmarks. A cancelled dialog changes nothing.
void OpenMovie(Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view);

// The movie a drop carries: its first local file when that ends in "SWF" in any case.
std::optional<QString> droppedMovie(const QList<QUrl>& urls);

// Loads and plays CurrentMovie as a dropped movie: the title, caption and bookmarks stay.
void PlayDroppedMovie(Module1& m, MovieOps& flash);

}  // namespace rv
