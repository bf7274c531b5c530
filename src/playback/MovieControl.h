// The movie control: plays one movie inside a window. The main window's `Flash`, the
// full-screen window's `Flash2` and the options dialog's colour swatch `swfColor` are instances.
#pragma once

#include "playback/FrameClock.h"
#include "playback/MovieArea.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace swf {
class Player;
namespace render {
class Renderer;
}
}  // namespace swf

namespace rv {

class MovieControl : public QWidget {
    Q_OBJECT
public:
    explicit MovieControl(QWidget* parent = nullptr);
    ~MovieControl() override;

    // A path loads that movie and shows its first frame; an empty text unloads it.
    // A file that cannot be played shows a message naming it instead, and the reason goes to the log.
    void setMovie(const QString& path);
    QString movie() const { return moviePath_; }  // the path last set, empty when none

    void play();  // runs on from the current frame at the movie's frame rate
    void stop();  // halts; the current frame stays shown
    bool isRunning() const { return running_; }

    // 0-based. Setting clamps to 0 ... totalFrames(); the value totalFrames() shows the last frame.
    // Setting it with no movie does nothing.
    std::int32_t frameNum() const { return frame_; }
    void setFrameNum(std::int32_t frame);
    std::int32_t totalFrames() const;

    // At the last frame a playing movie goes back to frame 0 when set, else halts there.
    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // 0 show all (letterboxed), 1 no border (cropped to fill), 2 exact fit; centred.
    std::int32_t scaleMode() const { return scaleMode_; }
    void setScaleMode(std::int32_t mode);

    // The colour around the stage: negative keeps the movie's own background there; 0 ... 255 is a
    // grey level (black to white). The stage itself always shows the movie's own background.
    std::int32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::int32_t color);

    // The colours of the message shown for a file that cannot be played.
    const MessageColors& messageColors() const { return messageColors_; }
    void setMessageColors(const MessageColors& colors);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void advance();
    QColor movieBackground() const;

    QString moviePath_;
    std::unique_ptr<swf::Player> player_;  // null when no movie is loaded or it could not be read
    std::unique_ptr<swf::render::Renderer> renderer_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    FrameClock clock_;
    bool running_ = false;
    bool loop_ = true;
    std::int32_t frame_ = 0;
    std::int32_t scaleMode_ = 0;
    std::int32_t backgroundColor_ = -1;
    bool unplayable_ = false;  // a movie was set that cannot be played
    MessageColors messageColors_;
};

}  // namespace rv
