#include "app/frmMain.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Twips.h"
#include "platform/Platform.h"
#include "playback/Bookmarks.h"
#include "playback/Capture.h"
#include "playback/MovieControl.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"
#include "playback/frmMainView.h"
#include "search/SearchWindowHost.h"
#include "search/frmSearch.h"
#include "skin/ButtonCommands.h"
#include "skin/MiscMenu.h"
#include "skin/MiscMenuCommands.h"
#include "skin/PictureBox.h"

namespace rv {

frmMain::frmMain(Module1& m, Platform& platform, QWidget* parent) : QWidget(parent), m_(m), platform_(platform) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("REEL VORTEX"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAcceptDrops(true);

    Flash = new MovieControl(this);
    Flash->setObjectName(QStringLiteral("Flash"));
    picBar1 = new PictureBox(this);
    picBar1->setObjectName(QStringLiteral("picBar1"));
    picBar2 = new PictureBox(this);
    picBar2->setObjectName(QStringLiteral("picBar2"));

    setUpCommands();
}

frmMain::~frmMain() = default;

void frmMain::load() {
    m_.HoverButton = NoButton;
    Flash->setBackgroundColor(backgroundColorFor(m_.Settings.BackgroundLevel));
    Flash->setScaleMode(m_.Settings.DisplayMode);
    setOuterSizeTwips(m_.Settings.WindowWidth, m_.Settings.WindowHeight);
    platform_.yield();
    // The movie the program was started with counts as dropped, so that play, scrub and full
    // screen work on it like on any other.
    if (!m_.CommandLineMovie.isEmpty()) {
        m_.CurrentMovie = m_.CommandLineMovie;
        subOLE();
    }
}

// The bar drawing and layout arrive with the skin work.
void frmMain::DrawButtonStrip() {}
void frmMain::frmResize() {}

void frmMain::setOuterSizeTwips(int widthTwips, int heightTwips) {
    const int tpp = platform_.twipsPerPixel();
    resize(twipsToPixels(widthTwips, tpp), twipsToPixels(heightTwips, tpp));
}

void frmMain::closeEvent(QCloseEvent* event) {
    Flash->stop();
    commands_->IsHolding = false;  // a scrub in progress ends with the program
    platform_.freePointer();
    SaveSettings(m_);  // a failed write loses this run's settings; the program still ends
    event->accept();
    platform_.endProcess();
}

void frmMain::setUpCommands() {
    flashOps_ = std::make_unique<MovieControlOps>(*Flash);
    view_ = std::make_unique<frmMainView>(*this, m_, platform_);
    commands_ = std::make_unique<ButtonCommands>(m_, platform_, *flashOps_, *view_);
    mnuMisc = new MiscMenu(this);
    connectMiscMenu();
    // A movie played from the search window renames the window and empties the bookmarks.
    search_ = std::make_unique<SearchWindowHost>(m_, platform_,
                                                 MainWindowLink{*Flash,
                                                                [this](const QString& title) {
                                                                    view_->setCaption(TitleCaption(title));
                                                                    ClearBookmarks(m_, *view_);
                                                                }},
                                                 this);

    connect(picBar1, &PictureBox::mousePressed, this, &frmMain::picBar1MouseDown);
    connect(picBar1, &PictureBox::mouseReleased, this,
            [this](QPoint, Qt::MouseButton button) { picBar1MouseUp(button); });
    for (PictureBox* bar : {picBar1, picBar2}) {
        bar->setAcceptDrops(true);
        bar->installEventFilter(this);
    }
}

void frmMain::connectMiscMenu() {
    connect(mnuMisc->mnuCapture, &QAction::triggered, this,
            [this] { CaptureMovie(m_, platform_, *flashOps_, *view_); });
    connect(mnuMisc->mnuFull, &QAction::triggered, this, [this] { FullScreenCommand(m_, platform_, *view_); });
    connect(mnuMisc, &MiscMenu::bookmarkJumpChosen, this, [this](int slot) { JumpToBookmark(m_, *flashOps_, slot); });
    connect(mnuMisc, &MiscMenu::bookmarkRecordChosen, this,
            [this](int slot) { RecordBookmark(m_, *flashOps_, *view_, slot); });
    connect(mnuMisc->mnuClearCount, &QAction::triggered, this, [this] { ClearBookmarks(m_, *view_); });
    connect(mnuMisc->mnuOption, &QAction::triggered, this, [this] { OptionsCommand(platform_, *flashOps_, *view_); });
    connect(mnuMisc->mnuVersion, &QAction::triggered, this, [this] { VersionCommand(platform_); });
}

void frmMain::showSearchWindow() { search_->show(); }

void frmMain::subOLE() { PlayDroppedMovie(m_, *flashOps_); }

void frmMain::subNext() { commands_->subNext(); }

bool frmMain::IsHolding() const { return commands_->IsHolding; }

// The window system offers no way to keep the pointer still, so the bar takes every mouse event
// until the release instead, and the bar's moves are held back while a step button is down.
void frmMain::picBar1MouseDown(QPoint pos, Qt::MouseButton button) {
    if (button == Qt::LeftButton && (m_.HoverButton == 0 || m_.HoverButton == 4)) picBar1->grabMouse();
    commands_->press(button, picBar1->mapToGlobal(pos));
}

void frmMain::picBar1MouseUp(Qt::MouseButton button) {
    commands_->release(button);
    if (!commands_->IsHolding && QWidget::mouseGrabber() == picBar1) picBar1->releaseMouse();
}

void frmMain::paintButtonNormal(int) {}

void frmMain::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void frmMain::dropEvent(QDropEvent* event) {
    dropFiles(event->mimeData());
    event->acceptProposedAction();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
            dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            return true;
        case QEvent::DragMove: static_cast<QDragMoveEvent*>(event)->acceptProposedAction(); return true;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::MouseMove: return watched == picBar1 && commands_->IsHolding;
        default: return QWidget::eventFilter(watched, event);
    }
}

void frmMain::dropFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return;
    if (auto movie = droppedMovie(data->urls())) {
        m_.CurrentMovie = *movie;
        subOLE();
    }
}

}  // namespace rv
