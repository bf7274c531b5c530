// The main window: the movie area `Flash`, the bottom bar `picBar1` and the side bar `picBar2`.
#pragma once

#include <QWidget>

#include "skin/BarContext.h"
#include "skin/BarGeometry.h"
#include "skin/WindowFrame.h"

namespace rv {

class ImageBox;
class MovieControl;
class PictureBox;
class Platform;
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

protected:
    // Every change of size or state lays the window out; the first display counts as one.
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The closing step: stop the movie, free the pointer, save the settings, end the process.
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSizeTwips(int widthTwips, int heightTwips);
    BarContext bar();
    void picBar1MouseMove(QPoint pos);

    Module1& m_;
    Platform& platform_;
    OuterSizeRequest outerSize_;
};

}  // namespace rv
