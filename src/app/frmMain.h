// The main window: the movie area `Flash`, the bottom bar `picBar1` and the side bar `picBar2`.
#pragma once

#include <QWidget>

namespace rv {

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

    MovieControl* Flash = nullptr;
    PictureBox* picBar1 = nullptr;
    PictureBox* picBar2 = nullptr;

protected:
    // The closing step: stop the movie, free the pointer, save the settings, end the process.
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSizeTwips(int widthTwips, int heightTwips);

    Module1& m_;
    Platform& platform_;
};

}  // namespace rv
