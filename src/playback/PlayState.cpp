#include "playback/PlayState.h"

#include "app/Module1.h"
#include "app/ProgramTitle.h"
#include "app/Startup.h"
#include "platform/PathText.h"
#include "platform/Platform.h"
#include "playback/Bookmarks.h"
#include "playback/MainWindowView.h"
#include "playback/MovieOps.h"

namespace rv {

QString TitleCaption(const QString& title) {
    return ProgramTitle + QStringLiteral("  ..:: ") + title + QStringLiteral(" ::..");
}

void ApplyPlayState(const Module1& m, MovieOps& flash) {
    if (m.IsPlaying)
        flash.play();
    else
        flash.stop();
}

QString movieTitleFromFileName(const QString& fileName) { return fileName.size() < 4 ? fileName : fileName.chopped(4); }

namespace {

// Stop, show, unload, load: the control is given the new path only after it let go of the old one.
void loadMovie(MovieOps& flash, const QString& path) {
    flash.stop();
    flash.setVisible(true);
    flash.setMovie(QString());
    flash.setMovie(path);
}

}  // namespace

void OpenMovie(Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view) {
    const QString path = platform.openFileName({QString(), m.Settings.LastFolder + OpenDialogName, MovieFileFilter});
    if (path.isEmpty()) return;  // cancelled: nothing changes
    if (auto folder = folderOfPath(path)) {
        m.Settings.LastFolder = *folder;
        m.MovieTitle = movieTitleFromFileName(path.mid(folder->size()));
    }
    view.setCaption(TitleCaption(m.MovieTitle));
    loadMovie(flash, path);
    m.CurrentMovie = path;
    flash.play();
    m.IsPlaying = true;
    ClearBookmarks(m, view);
}

std::optional<QString> droppedMovie(const QList<QUrl>& urls) {
    if (urls.isEmpty() || !urls.first().isLocalFile()) return std::nullopt;
    const QString path = urls.first().toLocalFile();
    // The same test as for a movie named on the command line.
    if (commandLineMovieFrom(path).isEmpty()) return std::nullopt;
    return path;
}

void PlayDroppedMovie(Module1& m, MovieOps& flash) {
    if (auto folder = folderOfPath(m.CurrentMovie)) m.Settings.LastFolder = *folder;
    loadMovie(flash, m.CurrentMovie);
    flash.play();
    m.IsPlaying = true;
}

}  // namespace rv
