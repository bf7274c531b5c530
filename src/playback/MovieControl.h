// The movie control: plays one movie inside a window. The main window's `Flash`, the
// full-screen window's `Flash2` and the options dialog's colour swatch `swfColor` are instances.
#pragma once

#include "playback/FrameClock.h"
#include "playback/FrameStats.h"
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
namespace audio {
class AudioBackend;
}
}  // namespace swf

namespace rv {

class MovieControl : public QWidget {
    Q_OBJECT
public:
    explicit MovieControl(QWidget* parent = nullptr);
    ~MovieControl() override;

    // A path loads that movie and shows its first frame, silent until play(); an empty text
    // unloads it and stops its sound. A file that cannot be played shows a message naming it
    // instead, and the reason goes to the log.
    void setMovie(const QString& path);
    QString movie() const { return moviePath_; }  // the path last set, empty when none

    // Runs on from the current frame at the movie's frame rate, or at the pace of its streamed
    // soundtrack while one plays; its sound goes on where it was.
    void play();
    void stop();  // halts and silences the movie; the current frame stays shown
    bool isRunning() const { return running_; }

    // 0-based. Setting clamps to 0 ... totalFrames(); the value totalFrames() shows the last frame.
    // Setting it with no movie does nothing. A new frame stops the soundtrack; it starts again
    // there once the movie plays on.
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

    // Where the movies' sound goes: the system's sound server unless set (before a movie loads).
    void setAudioBackend(std::unique_ptr<swf::audio::AudioBackend> backend);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The pointer and the keys over the movie go to the movie.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Japanese and other composed input: the composition shows at the field's caret, and what
    // the input method commits is typed into the field.
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Tab moves the focus inside the movie, not out of the control.
    bool focusNextPrevChild(bool next) override;

private:
    void advance();
    QColor movieBackground() const;
    QTransform stageToWidget() const;
    QPointF toStage(QPointF widgetPoint) const;
    // What an input event's scripts changed: the frame, the picture and the pointer's look.
    void afterInput();
    // The caret of a focused input field blinks; typing shows it at once.
    void followTypingFocus();
    void showCaret();
    void blinkCaret();

    QString moviePath_;
    std::unique_ptr<swf::Player> player_;  // null when no movie is loaded or it could not be read
    std::unique_ptr<swf::render::Renderer> renderer_;
    std::unique_ptr<swf::audio::AudioBackend> audio_;  // made at the first movie; goes before the player
    QTimer timer_;
    QElapsedTimer elapsed_;
    FrameClock clock_;
    std::optional<FrameStats> stats_;  // counted only when asked for
    QElapsedTimer statsClock_;
    QTimer caretBlink_;
    bool caretOn_ = false;
    QString composition_;  // the input method's text not yet committed
    bool running_ = false;
    bool loop_ = true;
    std::int32_t frame_ = 0;
    std::int32_t scaleMode_ = 0;
    std::int32_t backgroundColor_ = -1;
    bool unplayable_ = false;  // a movie was set that cannot be played
    MessageColors messageColors_;
};

}  // namespace rv
