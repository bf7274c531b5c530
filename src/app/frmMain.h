// The main window: the movie area `Flash`, the bottom bar `picBar1` and the side bar `picBar2`.
#pragma once

#include <QWidget>
#include <memory>

#include "skin/BarContext.h"
#include "skin/BarGeometry.h"
#include "skin/WindowFrame.h"

class QMimeData;

namespace rv {

class ButtonCommands;
struct KeyBinding;
class ImageBox;
class MiscMenu;
class MovieControl;
class MovieControlOps;
class PictureBox;
class SearchWindowHost;
class Platform;
class frmMainView;
struct Module1;

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(Module1& m, Platform& platform, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load step: runs once, before the window is first shown.
    void load();

    // Draws the eight bar buttons and computes ButtonWidths and ButtonStripWidth; ends with a layout.
    void DrawButtonStrip();
    // Lays the bars and the movie area out for the window's current size.
    void frmResize();
    // Draws one bar button in its normal or highlighted look.
    void PaintButton(int button, ButtonLook look);

    MovieControl* Flash = nullptr;
    PictureBox* picBar1 = nullptr;
    PictureBox* picBar2 = nullptr;
    ImageBox* imgTemp = nullptr;    // hidden scratch image for skin pictures
    PictureBox* picWall = nullptr;  // hidden drawing surface for the screen capture

    // Plays CurrentMovie as a dropped movie.
    void subOLE();
    // What a later start of the program hands over: the movie it was given plays as a dropped
    // one (an empty text names none), and the window comes to the front.
    void takeLaterStart(const QString& text);
    // The scrub loop of the step buttons; runs inside the press until the release.
    void subNext();
    // True while a step button is held.
    bool IsHolding() const;

    // The misc menu that bar button 7 pops up.
    MiscMenu* mnuMisc = nullptr;
    // The cache search window, shown modeless by the bar's search button.
    void showSearchWindow();
    SearchWindowHost* searchWindow() const { return search_.get(); }

protected:
    // Every change of size or state lays the window out; the first display counts as one.
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Files dropped on the window or on either bar.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The bars pass their drops on to the window; the bottom bar's moves are held during a scrub.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The closing step: stop the movie, free the pointer, save the settings, end the process.
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSizeTwips(int widthTwips, int heightTwips);
    BarContext bar();
    void picBar1MouseMove(QPoint pos);
    void setUpCommands();
    void connectMiscMenu();
    void setUpKeys();
    void runKey(const KeyBinding& key);
    void picBar1MouseDown(QPoint pos, Qt::MouseButton button);
    void picBar1MouseUp(Qt::MouseButton button);
    void dropFiles(const QMimeData* data);
    void playAsDropped(const QString& movie);

    Module1& m_;
    Platform& platform_;
    OuterSizeRequest outerSize_;
    std::unique_ptr<MovieControlOps> flashOps_;
    std::unique_ptr<frmMainView> view_;
    std::unique_ptr<ButtonCommands> commands_;
    std::unique_ptr<SearchWindowHost> search_;
};

}  // namespace rv
