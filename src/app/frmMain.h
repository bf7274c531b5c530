// The main window: the movie area `Flash`, the bottom bar `picBar1` and the side bar `picBar2`.
#pragma once

#include <QWidget>
#include <memory>

class QMimeData;

namespace rv {

class ButtonCommands;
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

    MovieControl* Flash = nullptr;
    PictureBox* picBar1 = nullptr;
    PictureBox* picBar2 = nullptr;

    // Plays CurrentMovie as a dropped movie.
    void subOLE();
    // The scrub loop of the step buttons; runs inside the press until the release.
    void subNext();
    // True while a step button is held.
    bool IsHolding() const;
    // Draws one bar button in its normal look.
    void paintButtonNormal(int button);

    // The misc menu that bar button 7 pops up.
    MiscMenu* mnuMisc = nullptr;
    // The cache search window, shown modeless by the bar's search button.
    void showSearchWindow();
    SearchWindowHost* searchWindow() const { return search_.get(); }

protected:
    // Files dropped on the window or on either bar.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The bars pass their drops on to the window; the bottom bar's moves are held during a scrub.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The closing step: stop the movie, free the pointer, save the settings, end the process.
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSizeTwips(int widthTwips, int heightTwips);
    void setUpCommands();
    void connectMiscMenu();
    void picBar1MouseDown(QPoint pos, Qt::MouseButton button);
    void picBar1MouseUp(Qt::MouseButton button);
    void dropFiles(const QMimeData* data);

    Module1& m_;
    Platform& platform_;
    std::unique_ptr<MovieControlOps> flashOps_;
    std::unique_ptr<frmMainView> view_;
    std::unique_ptr<ButtonCommands> commands_;
    std::unique_ptr<SearchWindowHost> search_;
};

}  // namespace rv
