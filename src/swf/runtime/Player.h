// Plays a movie without drawing it: steps the root and sprite timelines and runs frame actions.
#pragma once

#include "swf/format/Color.h"
#include "swf/movie/Movie.h"
#include "swf/runtime/ActionRunner.h"
#include "swf/runtime/DisplayList.h"
#include "swf/runtime/TimelineStepper.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace swf {

using TraceSink = std::function<void(const QString&)>;

class Player {
public:
    explicit Player(std::shared_ptr<const Movie> movie);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Runs one frame as a player does. The first tick enters frame 0; each later one advances
    // the root (unless stopped) and every sprite instance, then runs the frame actions.
    // At the last frame the root goes back to frame 0 when looping, else it stops.
    void tick();

    // Shows frame `frame` (0-based, clamped into the movie) with the display list that playing
    // from the start up to it builds: sprites have advanced as they would have, and their own
    // frame actions ran (with tracing muted); the root's frame actions are not run, so the frame
    // asked for is the frame shown. Keeps the play state.
    void gotoFrame(int frame);

    void play();
    void stop();
    void setLoop(bool loop);

    int currentFrame() const;  // 0-based
    int frameCount() const;    // at least 1
    bool isPlaying() const;

    const DisplayList& displayList() const;  // the root's
    const SpriteInstance& root() const;
    Rgba backgroundColor() const;  // the movie's own; white when it sets none
    const Movie& movie() const { return *movie_; }
    std::shared_ptr<const Movie> moviePointer() const { return movie_; }

    void setTraceSink(TraceSink sink);
    // Replaces the frame-control runner (the action interpreter plugs in here).
    void setActionRunner(std::unique_ptr<ActionRunner> runner);

private:
    void runActions();

    std::shared_ptr<const Movie> movie_;
    TimelineStepper stepper_;
    std::unique_ptr<SpriteInstance> root_;
    std::unique_ptr<ActionRunner> runner_;
    TraceSink traceSink_;
    bool started_ = false;
    std::optional<int> replayedTo_;  // the frame the last seek built, until the next tick
    bool loop_ = true;
};

}  // namespace swf
