#include "swf/runtime/Player.h"

#include <algorithm>

namespace swf {

Player::Player(std::shared_ptr<const Movie> movie)
    : movie_(std::move(movie)),
      stepper_(*movie_),
      root_(stepper_.makeRoot()),
      runner_(std::make_unique<FrameControlRunner>()) {}

Player::~Player() {
    // Sprite instances unregister from the stepper's registry as they go; drop them first.
    root_.reset();
}

void Player::tick() {
    replayedTo_.reset();
    stepper_.beginTick();
    if (!started_) {
        started_ = true;
        stepper_.enterFirstFrame(*root_);
    } else {
        stepper_.advance(*root_, loop_);
        stepper_.advanceChildren(*root_);
    }
    runActions();
}

void Player::gotoFrame(int frame) {
    frame = std::clamp(frame, 0, frameCount() - 1);
    const bool playing = root_->isPlaying();
    // Scrubbing forward continues the previous seek instead of replaying from the start: no
    // tick has run since, so the state is exactly that replay's.
    int from = 0;
    if (replayedTo_ && frame >= *replayedTo_) {
        from = *replayedTo_ + 1;
    } else {
        root_ = stepper_.makeRoot();
    }
    started_ = true;
    const TraceSink muted;
    for (int f = from; f <= frame; ++f) {
        stepper_.beginTick();
        stepper_.enterFrameSilently(*root_, f);
        if (f > 0) stepper_.advanceChildren(*root_);
        stepper_.runActions(*runner_, muted);
    }
    replayedTo_ = frame;
    stepper_.setPlaying(*root_, playing);
}

void Player::play() { stepper_.setPlaying(*root_, true); }
void Player::stop() { stepper_.setPlaying(*root_, false); }
void Player::setLoop(bool loop) { loop_ = loop; }
int Player::currentFrame() const { return std::max(0, root_->currentFrame()); }
int Player::frameCount() const { return std::max(1, movie_->timeline.frameCount()); }
bool Player::isPlaying() const { return root_->isPlaying(); }
const DisplayList& Player::displayList() const { return root_->displayList(); }
const SpriteInstance& Player::root() const { return *root_; }
Rgba Player::backgroundColor() const { return movie_->backgroundColor.value_or(Rgba{255, 255, 255, 255}); }
void Player::setTraceSink(TraceSink sink) { traceSink_ = std::move(sink); }
void Player::setActionRunner(std::unique_ptr<ActionRunner> runner) {
    if (runner) runner_ = std::move(runner);
}

void Player::runActions() { stepper_.runActions(*runner_, traceSink_); }

}  // namespace swf
