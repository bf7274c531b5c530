#include "app/frmMain.h"

#include <QCloseEvent>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Twips.h"
#include "platform/Platform.h"
#include "playback/MovieControl.h"
#include "skin/BarDrawing.h"
#include "skin/ButtonHover.h"
#include "skin/ImageBox.h"
#include "skin/PictureBox.h"
#include "skin/WidgetTwips.h"
#include "skin/WindowLayout.h"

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
}

frmMain::~frmMain() = default;

void frmMain::load() {
    m_.HoverButton = NoButton;
    Flash->setBackgroundColor(backgroundColorFor(m_.Settings.BackgroundLevel));
    Flash->setScaleMode(m_.Settings.DisplayMode);
    setOuterSizeTwips(m_.Settings.WindowWidth, m_.Settings.WindowHeight);
    applySkinSizes(bar());
    DrawButtonStrip();
    platform_.yield();
    if (!m_.CommandLineMovie.isEmpty()) {
        Flash->setMovie(m_.CommandLineMovie);
        Flash->play();
        if (auto folder = folderOfPath(m_.CommandLineMovie)) m_.Settings.LastFolder = *folder;
    }
}

void frmMain::DrawButtonStrip() {
    drawButtonPictures(bar());
    platform_.yield();  // a pointer move may highlight a button before the layout
    frmResize();
}

void frmMain::frmResize() { layOutMainWindow(bar()); }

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
    platform_.freePointer();
    SaveSettings(m_);  // a failed write loses this run's settings; the program still ends
    event->accept();
    platform_.endProcess();
}

}  // namespace rv
