#include "app/frmMain.h"

#include <QCloseEvent>

#include "app/Module1.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Twips.h"
#include "platform/Platform.h"
#include "playback/MovieControl.h"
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
}

frmMain::~frmMain() = default;

void frmMain::load() {
    m_.HoverButton = NoButton;
    Flash->setBackgroundColor(backgroundColorFor(m_.Settings.BackgroundLevel));
    Flash->setScaleMode(m_.Settings.DisplayMode);
    setOuterSizeTwips(m_.Settings.WindowWidth, m_.Settings.WindowHeight);
    platform_.yield();
    if (!m_.CommandLineMovie.isEmpty()) {
        Flash->setMovie(m_.CommandLineMovie);
        Flash->play();
        if (auto folder = folderOfPath(m_.CommandLineMovie)) m_.Settings.LastFolder = *folder;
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
    platform_.freePointer();
    SaveSettings(m_);  // a failed write loses this run's settings; the program still ends
    event->accept();
    platform_.endProcess();
}

}  // namespace rv
