// The parts of the main window that the bar drawing and the layout work on.
#pragma once

#include <QWidget>

namespace rv {

class ImageBox;
class PictureBox;
class Platform;
struct Module1;

struct BarContext {
    Module1& m;
    Platform& platform;
    QWidget& window;  // the main window: its outer and inner size
    QWidget& Flash;   // the movie area
    PictureBox& picBar1;
    PictureBox& picBar2;
    ImageBox& imgTemp;
};

}  // namespace rv
