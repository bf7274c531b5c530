#include "playback/frmFull.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "app/Twips.h"
#include "platform/Platform.h"
#include "playback/FullScreenHandOver.h"
#include "playback/MovieControl.h"
#include "playback/MovieOps.h"

namespace rv {

frmFull::frmFull(const Module1& m, Platform& platform, MovieControl& mainFlash, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool | Qt::FramelessWindowHint),
      m_(m),
      platform_(platform),
      mainFlash_(mainFlash) {
    setObjectName(QStringLiteral("frmFull"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Flash2 = new MovieControl(this);
    Flash2->setObjectName(QStringLiteral("Flash2"));
    mainOps_ = std::make_unique<MovieControlOps>(mainFlash_);
    fullOps_ = std::make_unique<MovieControlOps>(*Flash2);
}

frmFull::~frmFull() = default;

void frmFull::load() {
    show();
    move(0, 0);
    const QSize screen = platform_.screenSize();
    resize(screen);
    Flash2->setBackgroundColor(mainFlash_.backgroundColor());
    Flash2->setScaleMode(mainFlash_.scaleMode());
    const int tpp = platform_.twipsPerPixel();
    const int margin = twipsToPixels(MarginTwips, tpp);
    const int widthTwips = pixelsToTwips(screen.width(), tpp) - 2 * MarginTwips;
    const int heightTwips = pixelsToTwips(screen.height(), tpp) - 2 * MarginTwips;
    Flash2->setGeometry(margin, margin, twipsToPixels(widthTwips, tpp), twipsToPixels(heightTwips, tpp));
    holdsMovie_ = true;
    handOverToFullScreen(m_, platform_, *mainOps_, *fullOps_);
}

// Clicks on the movie reach the window too when the control leaves them unhandled; only the
// margin counts.
void frmFull::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || Flash2->geometry().contains(event->position().toPoint())) return;
    handBack();
    platform_.yield();
    close();
}

// A window closed by the window manager gives the movie back too, so it is never lost.
void frmFull::closeEvent(QCloseEvent* event) {
    handBack();
    event->accept();
}

void frmFull::handBack() {
    if (!holdsMovie_) return;
    holdsMovie_ = false;
    handBackFromFullScreen(m_, *mainOps_, *fullOps_);
}

}  // namespace rv
