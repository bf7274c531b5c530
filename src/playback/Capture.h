// The capture command: a still picture of the main window's movie area, left on the clipboard
// and, if the user wants, saved as a bitmap file.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include "app/ProgramTitle.h"
#include "playback/MainWindowView.h"

namespace rv {

class MovieOps;
class Platform;
struct Module1;

inline const QString CaptureQuestion = QStringLiteral(
    "キャプチャーした画像を保存しますか？\r\n（保存しなくてもキャプチャーした画像はクリップボードに残っています。）");
inline const QString CaptureTitle = ProgramTitle + QStringLiteral(" ..:: キャプチャー ::..");
inline const QString BitmapFileFilter = QStringLiteral("Bitmap (*.bmp)");
inline const QString BitmapSuffix = QStringLiteral("bmp");

// The path a capture is saved under: the chosen one, with ".bmp" added when its file name has no
// extension (no dot but a leading one, or only a trailing one).
QString withBitmapExtension(const QString& path);

// The part of the window picture (origin at the window's outer top-left corner) that is cut out
// and stretched over the whole result, in twips: one side border across, the caption and
// borders plus one side border down, a little smaller than the movie area.
QRectF captureSourceTwips(const WindowSizes& sizes);

// The window picture: the client area placed at its offset inside the outer size, black around it.
QImage composeWindowPicture(const QImage& client, QPoint clientOffset, QSize outerSize);

// The result picture, the movie area's size in pixels, cut out of the window picture.
QImage cutOutMovieArea(const QImage& windowPicture, const WindowSizes& sizes, int twipsPerPixel);

// The whole command. Looping and playback are restored whatever the user answers.
void CaptureMovie(const Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view);

}  // namespace rv
