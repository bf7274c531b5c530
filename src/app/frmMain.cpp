#include "app/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "app/Module1.h"
#include "app/ProgramTitle.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Twips.h"
#include "app/WidgetTwips.h"
#include "app/frmMainView.h"
#include "platform/Platform.h"
#include "playback/Bookmarks.h"
#include "playback/Capture.h"
#include "playback/MovieControl.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"
#include "search/SearchWindowHost.h"
#include "search/frmSearch.h"
#include "skin/BarDrawing.h"
#include "skin/ButtonCommands.h"
#include "skin/ButtonHover.h"
#include "skin/ImageBox.h"
#include "skin/KeyCommands.h"
#include "skin/MiscMenu.h"
#include "skin/MiscMenuCommands.h"
#include "skin/PictureBox.h"
#include "skin/SkinColors.h"
#include "skin/WindowLayout.h"

namespace rv {

frmMain::frmMain(Module1& m, Platform& platform, QWidget* parent) : QWidget(parent), m_(m), platform_(platform) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);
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

    imgTemp = new ImageBox(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->hide();
    picWall = new PictureBox(this);
    picWall->setObjectName(QStringLiteral("picWall"));
    picWall->hide();
    const int tpp = platform_.twipsPerPixel();
    setGeometryTwips(*Flash, {0, 0, 3255, 2775}, tpp);
    setGeometryTwips(*picBar1, {0, 4320, 5175, 735}, tpp);
    setGeometryTwips(*picBar2, {5160, 0, 855, 5055}, tpp);
    setGeometryTwips(*imgTemp, {3840, 3720, 0, 0}, tpp);
    setGeometryTwips(*picWall, {0, 0, 3735, 3255}, tpp);

    picBar1->setMouseTracking(true);
    connect(picBar1, &PictureBox::mouseMoved, this, [this](QPoint pos, Qt::MouseButtons) { picBar1MouseMove(pos); });

    setUpCommands();
}

frmMain::~frmMain() = default;

void frmMain::load() {
    m_.HoverButton = NoButton;
    Flash->setBackgroundColor(backgroundColorFor(m_.Settings.BackgroundLevel));
    Flash->setScaleMode(m_.Settings.DisplayMode);
    const QSize outer = restoredOuterSizeTwips(QSize(m_.Settings.WindowWidth, m_.Settings.WindowHeight),
                                               platform_.availableScreenSize(), platform_.twipsPerPixel());
    setOuterSizeTwips(outer.width(), outer.height());
    applySkinSizes(bar());
    DrawButtonStrip();
    platform_.yield();
    // The movie the program was started with counts as dropped, so that play, scrub and full
    // screen work on it like on any other.
    if (!m_.CommandLineMovie.isEmpty()) {
        m_.CurrentMovie = m_.CommandLineMovie;
        subOLE();
    }
    platform_.onTextFromLaterStart([this](const QString& text) { takeLaterStart(text); });
}

void frmMain::DrawButtonStrip() {
    drawButtonPictures(bar());
    Flash->setMessageColors(skinMessageColors(m_));
    platform_.yield();  // a pointer move may highlight a button before the layout
    frmResize();
}

void frmMain::frmResize() { layOutMainWindow(bar(), !outerSize_.awaiting(*this)); }

void frmMain::PaintButton(int button, ButtonLook look) { rv::PaintButton(bar(), button, look); }

BarContext frmMain::bar() { return {m_, platform_, *this, *Flash, *picBar1, *picBar2, *imgTemp}; }

void frmMain::picBar1MouseMove(QPoint pos) {
    BarMouseMove(m_, double(pos.x()) * platform_.twipsPerPixel(),
                 [this](int button, ButtonLook look) { PaintButton(button, look); });
}

void frmMain::setOuterSizeTwips(int widthTwips, int heightTwips) {
    outerSize_.request(*this, QSize(widthTwips, heightTwips), platform_.twipsPerPixel());
}

void frmMain::resizeEvent(QResizeEvent*) {
    outerSize_.settle(*this, platform_.twipsPerPixel());
    frmResize();
}

void frmMain::moveEvent(QMoveEvent*) { outerSize_.settle(*this, platform_.twipsPerPixel()); }

void frmMain::showEvent(QShowEvent*) {
    outerSize_.settle(*this, platform_.twipsPerPixel());
    frmResize();
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        frmResize();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // By the time the window is active the window manager has framed it.
        outerSize_.settle(*this, platform_.twipsPerPixel());
        outerSize_.drop();
    }
    QWidget::changeEvent(event);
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
    setUpKeys();
    // A movie played from the search window renames the window and empties the bookmarks.
    search_ = std::make_unique<SearchWindowHost>(m_, platform_,
                                                 MainWindowLink{*flashOps_,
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

// Shortcuts of the window rather than key handlers: they reach the window whichever of its
// controls has the keyboard, and a movie that wants one of these keys can still claim it first.
void frmMain::setUpKeys() {
    for (const KeyBinding& key : mainWindowKeys()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key.keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, key] { runKey(key); });
        addAction(action);
    }
}

void frmMain::runKey(const KeyBinding& key) {
    switch (key.command) {
        case KeyCommand::ToggleFullScreen:
            if (frmFull* full = view_->fullScreenWindow(); full && full->isVisible()) {
                full->leave();
                break;
            }
            [[fallthrough]];
        case KeyCommand::FullScreen: FullScreenCommand(m_, platform_, *view_); break;
        case KeyCommand::Open: OpenMovie(m_, platform_, *flashOps_, *view_); break;
        case KeyCommand::PlayOrPause: commands_->playOrPause(); break;
        case KeyCommand::StepBack: commands_->stepOnce(0); break;
        case KeyCommand::StepForward: commands_->stepOnce(4); break;
        case KeyCommand::JumpToBookmark: JumpToBookmark(m_, *flashOps_, key.slot); break;
    }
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

void frmMain::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void frmMain::dropEvent(QDropEvent* event) {
    dropFiles(event->mimeData());
    event->acceptProposedAction();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(event)); return true;
        case QEvent::DragMove: static_cast<QDragMoveEvent*>(event)->acceptProposedAction(); return true;
        case QEvent::Drop: dropEvent(static_cast<QDropEvent*>(event)); return true;
        case QEvent::MouseMove: return watched == picBar1 && commands_->IsHolding;
        default: return QWidget::eventFilter(watched, event);
    }
}

void frmMain::dropFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return;
    if (auto movie = droppedMovie(data->urls())) playAsDropped(*movie);
}

void frmMain::playAsDropped(const QString& movie) {
    m_.CurrentMovie = movie;
    subOLE();
}

void frmMain::takeLaterStart(const QString& text) {
    const QString movie = commandLineMovieFrom(text);
    if (!movie.isEmpty()) {
        // The full-screen window gives its movie back first, so it does not hold on to the old one.
        if (frmFull* full = view_->fullScreenWindow()) full->close();
        playAsDropped(movie);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

}  // namespace rv
