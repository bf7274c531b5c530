#include "playback/Capture.h"

#include <QPainter>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Twips.h"
#include "platform/Platform.h"
#include "playback/MovieOps.h"

namespace rv {

QRectF captureSourceTwips(const WindowSizes& sizes) {
    const double sideBorder = (sizes.outer.width() - sizes.inner.width()) / 2.0;
    const double captionAndBorders = sizes.outer.height() - sizes.inner.height();
    return QRectF(sideBorder, captionAndBorders + sideBorder, sizes.movie.width() - 20.0, sizes.movie.height() - 100.0);
}

QImage composeWindowPicture(const QImage& client, QPoint clientOffset, QSize outerSize) {
    QImage picture(outerSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).drawImage(clientOffset, client);
    return picture;
}

QImage cutOutMovieArea(const QImage& windowPicture, const WindowSizes& sizes, int twipsPerPixel) {
    const QSize size(twipsToPixels(sizes.movie.width(), twipsPerPixel),
                     twipsToPixels(sizes.movie.height(), twipsPerPixel));
    QImage result(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    result.fill(Qt::black);
    const QRectF sourceTwips = captureSourceTwips(sizes);
    const double scale = 1.0 / twipsPerPixel;
    const QRectF source(sourceTwips.x() * scale, sourceTwips.y() * scale, sourceTwips.width() * scale,
                        sourceTwips.height() * scale);
    if (!windowPicture.isNull() && source.width() > 0 && source.height() > 0) {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(result.size())), windowPicture, source);
    }
    return result;
}

QString withBitmapExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < name.size() - 1) return path;
    return path + (name.endsWith(QLatin1Char('.')) && name.size() > 1 ? BitmapSuffix : QLatin1Char('.') + BitmapSuffix);
}

namespace {

void yieldTimes(Platform& platform, int times) {
    for (int i = 0; i < times; ++i) platform.yield();
}

// Where the save dialog starts: the user's home folder, with the movie's title as the name.
QString saveDialogName(const Module1& m) { return defaultSettings().LastFolder + m.MovieTitle; }

}  // namespace

void CaptureMovie(const Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view) {
    if (flash.movie().isEmpty()) {
        platform.beep();
        return;
    }
    platform.setHourglass(true);
    platform.yield();
    const WindowSizes sizes = view.windowSizes();
    flash.setLoop(false);
    flash.stop();
    // Lets the halted frame be drawn before the window's picture is taken.
    yieldTimes(platform, 5);
    const QImage windowPicture = view.windowPicture();
    platform.yield();
    const QImage result = cutOutMovieArea(windowPicture, sizes, platform.twipsPerPixel());
    platform.setClipboardImage(result);
    platform.yield();
    platform.setHourglass(false);

    if (platform.messageBox(CaptureQuestion, CaptureTitle, MessageButtons::YesNo, MessageIcon::Question) ==
        MessageAnswer::Yes) {
        const QString path = platform.saveFileName({QString(), saveDialogName(m), BitmapFileFilter, BitmapSuffix});
        platform.yield();
        // The chosen path keeps any extension it has; a failed write is not reported.
        if (!path.isEmpty()) result.save(withBitmapExtension(path), "BMP");
    }
    flash.setLoop(true);
    if (m.IsPlaying) flash.play();
}

}  // namespace rv
