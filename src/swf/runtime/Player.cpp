#include "swf/runtime/Player.h"

namespace swf {

Player::Player(std::shared_ptr<const Movie> movie)
    : movie_(std::move(movie)),
      root_(std::make_unique<SpriteInstance>(movie_->timeline)),
      runner_(std::make_unique<FrameControlRunner>()) {}

Player::~Player() = default;

void Player::tick() { started_ = true; }
void Player::gotoFrame(int) { started_ = true; }
void Player::play() {}
void Player::stop() {}
void Player::setLoop(bool loop) { loop_ = loop; }
int Player::currentFrame() const { return root_->currentFrame(); }
int Player::frameCount() const { return std::max(1, movie_->timeline.frameCount()); }
bool Player::isPlaying() const { return root_->isPlaying(); }
const DisplayList& Player::displayList() const { return root_->displayList(); }
const SpriteInstance& Player::root() const { return *root_; }
Rgba Player::backgroundColor() const { return movie_->backgroundColor.value_or(Rgba{255, 255, 255, 255}); }
void Player::setTraceSink(TraceSink sink) { traceSink_ = std::move(sink); }
void Player::setActionRunner(std::unique_ptr<ActionRunner> runner) { runner_ = std::move(runner); }

void FrameControlRunner::run(std::span<const std::uint8_t>, ActionContext&) {}

}  // namespace swf
