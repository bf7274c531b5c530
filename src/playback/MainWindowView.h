// What the movie and bar commands need of the main window besides its movie control: the
// caption, the bookmark menu entries, the bar buttons, the other windows and a picture of itself.
// frmMain provides it; tests record it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace rv {

// Sizes in twips: the window's outer size (frame included), its client area, the movie control.
struct WindowSizes {
    QSize outer;
    QSize inner;
    QSize movie;
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual void setCaption(const QString& caption) = 0;
    // Both entries of a bookmark slot (jump and record) show the same caption.
    virtual void setBookmarkCaption(int slot, const QString& caption) = 0;

    virtual void paintButtonNormal(int button) = 0;
    // Pops the misc menu up at the pointer and returns when it has closed.
    virtual void popUpMiscMenu() = 0;

    virtual void showSearchWindow() = 0;
    virtual void showOptionsDialog() = 0;
    virtual void showFullScreen() = 0;

    virtual WindowSizes windowSizes() const = 0;
    // A picture of the window at the screen's scale whose origin is its outer top-left corner.
    virtual QImage windowPicture() = 0;
};

}  // namespace rv
