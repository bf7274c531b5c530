// The engine as its callers see it: load a movie, run frames, seek, and read what to draw. It
// composes the display tree (runtime), the interpreter (avm1) and the host the movie talks to.
#pragma once

#include "swf/avm1/input/TextTyping.h"
#include "swf/format/Color.h"
#include "swf/movie/Movie.h"
#include "swf/runtime/PlayerHost.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace swf {

class Stage;
class MovieClip;
class ScriptRendering;
namespace avm1 {
class Interpreter;
}
namespace audio {
class StageSound;
}

using TraceSink = std::function<void(const QString&)>;

enum class MouseButton { Left, Middle, Right };
// What the pointer shows over the movie.
enum class Cursor { Arrow, Hand, IBeam };
// A key as movies see it: Key.getCode() and Key.getAscii() (0 when it types no character).
struct KeyCode {
    int code = 0;
    int ascii = 0;
};

// The host a Player uses unless given one: the clock advances one frame's time per frame (so a
// run is the same every time), random numbers come from a fixed seed, trace lines go to the sink,
// warnings to stderr, and requests are refused.
class SimulatedHost : public PlayerHost {
public:
    void trace(const QString& line) override;
    void warning(const QString& message) override;
    void quitRequested() override { quit = true; }
    double milliseconds() override { return clock; }
    double epochMilliseconds() override;
    double random() override { return random_.random(); }
    std::optional<QByteArray> readMovieFile(const QString& relativePath) override;

    TraceSink traceSink;
    QString movieFolder;  // files next to the movie are read from here; empty: none
    double clock = 0;
    bool quit = false;

private:
    NullHost random_;
};

class Player {
public:
    // With no host, the Player's own SimulatedHost serves.
    explicit Player(std::shared_ptr<const Movie> movie, PlayerHost* host = nullptr);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Runs one frame as a player does. The first tick enters frame 0; each later one runs the
    // clips' enterFrame events, advances every timeline (the newest clips first, as the player
    // does), then runs the actions that queued up, the timers, brings the sound up to date (the
    // streams with their clips, the ends of script sounds) and frees unreachable objects.
    // At the root's last frame it goes back to frame 0 when looping, else it stops.
    // The sound a frame starts is heard once the caller pulls it from sound().mixer(): a device
    // does so in real time, the headless renderer frameSamples() after each tick.
    void tick();

    // Shows frame `frame` (0-based, clamped into the movie), for seeking from outside (the scrub,
    // bookmarks, full screen's hand-over): the root steps frame by frame to it (from frame 0 when
    // going back) while its other clips advance and run their frames as in play. The root's own
    // frame scripts do not run, so the frame asked for is the frame shown and no root script runs
    // twice. What scripts built survives a seek: variables, objects, timers, and the clips that
    // stay at their depth with their state. Keeps the play state. The frames stepped over start
    // no sound, and the streams stop: they start again at the new frame with the next tick or
    // play().
    void gotoFrame(int frame);

    // play() also lets the sound go on where it was, and starts the root's stream at the current
    // frame after a seek; stop() silences the movie at once.
    void play();
    void stop();
    void setLoop(bool loop);

    // Input. Points are stage twips; each event is handled completely (its scripts run) before
    // the call returns. Only the left button is the movie's; the others do nothing.
    void mouseMove(QPointF stagePoint);
    void mouseDown(QPointF stagePoint, MouseButton button = MouseButton::Left);
    void mouseUp(QPointF stagePoint, MouseButton button = MouseButton::Left);
    void mouseWheel(int lines);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    // The player window lost the system focus: the movie's focus goes (keys held are released).
    void focusLost();
    // Text typed, and editing commands, for the focused text field.
    void textInput(const QString& text);
    void textCommand(avm1::TextCommand command);
    // The focused field that takes typing: the window blinks its caret and shows the input
    // method's composition at it (a rectangle in stage twips). False and none while no input
    // field has the focus.
    bool typingFocused() const;
    void setCaretShown(bool shown);
    std::optional<QRectF> caretRect() const;
    // What Copy and Cut in a text field fill and Paste reads.
    void setClipboardText(const QString& text) { clipboard_ = text; }
    const QString& clipboardText() const { return clipboard_; }
    Cursor cursor();
    bool mouseHidden() const;  // Mouse.hide() is in force

    int currentFrame() const;  // 0-based
    int frameCount() const;    // at least 1
    // Frames per second the movie runs at: its own rate, at least 1.
    double frameRate() const;
    // Output samples of the frame ticked `frame`-th (0-based) at that rate, the same every run.
    std::int64_t frameSamples(std::int64_t frame) const;
    bool isPlaying() const;
    // True once the movie asked to quit (fscommand "quit").
    bool quitRequested() const;

    Stage& stage() const { return *stage_; }
    audio::StageSound& sound() const { return *sound_; }
    const MovieClip& root() const;
    Rgba backgroundColor() const;  // the movie's own; white when it sets none
    const Movie& movie() const { return *movie_; }
    std::shared_ptr<const Movie> moviePointer() const { return movie_; }

    // Trace lines of the default host go here (ignored with a host of the caller's).
    void setTraceSink(TraceSink sink);
    // Where the movie's file lies, for _url and for files it loads from its folder.
    void setMoviePath(const QString& path);
    SimulatedHost* simulatedHost() { return ownHost_.get(); }
    // How long the scripts of one frame may run before they are stopped (milliseconds).
    void setScriptBudget(int milliseconds);

private:
    void advanceTimelines();
    // One frame of a seek: the root goes to `frame` without its actions; the other clips advance.
    void seekStep(int frame);

    std::shared_ptr<const Movie> movie_;
    std::unique_ptr<SimulatedHost> ownHost_;
    PlayerHost* host_;
    std::unique_ptr<audio::StageSound> sound_;  // outlives the stage, whose clips own voices
    std::unique_ptr<ScriptRendering> scriptRendering_;  // outlives the stage, which calls it
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<avm1::Interpreter> interpreter_;
    bool started_ = false;
    bool loop_ = true;
    bool mouseSeen_ = false;  // a pointer event came: what is under it is checked every frame
    QString clipboard_;
};

}  // namespace swf
