// The full-screen window: the current movie on the whole screen inside a black margin; a click
// on the margin, Esc or F11, or closing the window in any other way, gives the movie back to the
// main window.
#pragma once

#include <QWidget>
#include <memory>

namespace rv {

class MovieControl;
class MovieControlOps;
class Platform;
struct Module1;

class frmFull : public QWidget {
    Q_OBJECT
public:
    // `mainFlash` is the main window's movie control, which gives up its movie while this is open.
    frmFull(const Module1& m, Platform& platform, MovieControl& mainFlash, QWidget* parent = nullptr);
    ~frmFull() override;

    // Shows the window over the whole screen and takes the movie over, ten frames back.
    void load();

    // What a click on the margin does: the movie goes back and the window closes. Esc here, and
    // F11 of the main window's keys, do the same.
    void leave();

    MovieControl* Flash2 = nullptr;

    static constexpr int MarginTwips = 240;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // True while a hand-over in its yield is (now) cancelled, so the caller must leave the rest to it.
    bool cancelHandOver();
    void handBack();

    const Module1& m_;
    Platform& platform_;
    MovieControl& mainFlash_;
    std::unique_ptr<MovieControlOps> mainOps_;
    std::unique_ptr<MovieControlOps> fullOps_;
    enum class State { Opening, HandingOver, Cancelled, HoldsMovie, Done };
    State state_ = State::Opening;
};

}  // namespace rv
