#include "playback/frmFull.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QShortcut>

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
    // F11 belongs to the main window's keys, which reach this window too and toggle full screen.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &frmFull::leave);
}

frmFull::~frmFull() = default;

void frmFull::load() {
    // The window manager is told that the window is full screen, so that it puts it above its
    // panels and gives it the keyboard; the place and size are set all the same.
    show();
    move(0, 0);
    const QSize screen = platform_.screenSize();
    resize(screen);
    setWindowState(windowState() | Qt::WindowFullScreen);  // after the resize, which would clear it
    activateWindow();
    Flash2->setBackgroundColor(mainFlash_.backgroundColor());
    Flash2->setScaleMode(mainFlash_.scaleMode());
    Flash2->setMessageColors(mainFlash_.messageColors());
    const int tpp = platform_.twipsPerPixel();
    const int margin = twipsToPixels(MarginTwips, tpp);
    const int widthTwips = pixelsToTwips(screen.width(), tpp) - 2 * MarginTwips;
    const int heightTwips = pixelsToTwips(screen.height(), tpp) - 2 * MarginTwips;
    Flash2->setGeometry(margin, margin, twipsToPixels(widthTwips, tpp), twipsToPixels(heightTwips, tpp));
    // A click on the margin or a close during the hand-over's yield cancels it: the main window
    // keeps its movie and this window closes once the yield is over.
    state_ = State::HandingOver;
    const bool taken =
        handOverToFullScreen(m_, platform_, *mainOps_, *fullOps_, [this] { return state_ == State::HandingOver; });
    state_ = taken ? State::HoldsMovie : State::Done;
    if (!taken) close();
}

// Clicks on the movie reach the window too when the control leaves them unhandled; only the
// margin counts.
void frmFull::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || Flash2->geometry().contains(event->position().toPoint())) return;
    leave();
}

void frmFull::leave() {
    if (cancelHandOver()) return;
    handBack();
    platform_.yield();
    close();
}

// A window closed by the window manager gives the movie back too, so it is never lost.
void frmFull::closeEvent(QCloseEvent* event) {
    if (cancelHandOver()) {
        event->ignore();  // the hand-over closes the window when its yield is over
        return;
    }
    handBack();
    event->accept();
}

bool frmFull::cancelHandOver() {
    if (state_ == State::HandingOver) state_ = State::Cancelled;
    return state_ == State::Cancelled;
}

void frmFull::handBack() {
    if (state_ != State::HoldsMovie) return;
    state_ = State::Done;
    handBackFromFullScreen(m_, *mainOps_, *fullOps_);
}

}  // namespace rv
