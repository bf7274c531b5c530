#include "swf/player/Player.h"

#include "swf/audio/AudioFormat.h"
#include "swf/audio/StageSound.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/Requests.h"
#include "swf/avm1/SoundObject.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/input/KeyInput.h"
#include "swf/avm1/input/MouseInput.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/player/ScriptRendering.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace swf {
namespace {

enum class MouseEvent { Move, LeftDown, OtherButton };

// The mouse takes the focus rectangle away: in movies before SWF 9 whenever it moves or its left
// or right button goes down or up; from SWF 9 on only when its left button goes down.
void hideFocusRect(Stage& stage, MouseEvent event) {
    if (stage.movie().header.version < 9 || event == MouseEvent::LeftDown) stage.focusHighlight = {};
}

}  // namespace

void SimulatedHost::trace(const QString& line) {
    if (traceSink) traceSink(line);
}

void SimulatedHost::warning(const QString& message) {
    std::fprintf(stderr, "reel-vortex: %s\n", message.toLocal8Bit().constData());
}

double SimulatedHost::epochMilliseconds() {
    static const double start = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    return start + clock;
}

std::optional<QByteArray> SimulatedHost::readMovieFile(const QString& relativePath) {
    if (movieFolder.isEmpty() || !avm1::isMovieRelativePath(relativePath)) return std::nullopt;
    QFile file(QDir(movieFolder).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

Player::Player(std::shared_ptr<const Movie> movie, PlayerHost* host) : movie_(std::move(movie)) {
    if (!host) {
        ownHost_ = std::make_unique<SimulatedHost>();
        host = ownHost_.get();
    }
    host_ = host;
    stage_ = std::make_unique<Stage>(movie_, *host_);
    sound_ = std::make_unique<audio::StageSound>(*stage_, frameRate());
    stage_->setSoundHooks(sound_.get());
    scriptRendering_ = std::make_unique<ScriptRendering>(movie_);
    stage_->setRenderHooks(scriptRendering_.get());
    interpreter_ = std::make_unique<avm1::Interpreter>(*stage_);
    interpreter_->sound = sound_.get();
}

Player::~Player() {
    // The script objects let go of their display objects first, while those still stand.
    interpreter_.reset();
    stage_.reset();
}

void Player::tick() {
    if (quitRequested()) return;
    if (started_ && ownHost_) ownHost_->clock += 1000.0 / frameRate();
    stage_->beginTick();
    interpreter_->beginFrame();
    if (!started_) {
        started_ = true;
        stage_->root().enterFirstFrame();
    } else {
        interpreter_->queueEnterFrame();
        advanceTimelines();
    }
    interpreter_->runQueue();
    interpreter_->runTimers();
    // Files asked for during the frame arrive at its end, before anything of the next one.
    interpreter_->deliverLoads();
    sound_->update();
    avm1::dispatchSoundEvents(*interpreter_);
    // Clips that moved under a still pointer are rolled over and out as if it had moved.
    if (mouseSeen_) avm1::MouseInput(*interpreter_).refresh();
    interpreter_->endFrame();
}

void Player::advanceTimelines() {
    // Every clip of every level, the most recently made first, each advancing once.
    std::vector<std::weak_ptr<DisplayObject>> clips;
    std::vector<const DisplayObject*> pending;
    for (const auto& [number, level] : stage_->levels()) pending.push_back(level.get());
    std::vector<std::pair<std::uint64_t, std::weak_ptr<DisplayObject>>> ordered;
    while (!pending.empty()) {
        const DisplayObject* object = pending.back();
        pending.pop_back();
        // Clips in a button's states play on as the button shows them.
        if (const auto* button = dynamic_cast<const ButtonObject*>(object))
            for (const auto& [depth, child] : button->children()) pending.push_back(child.get());
        const auto* clip = dynamic_cast<const MovieClip*>(object);
        if (!clip) continue;
        ordered.emplace_back(object->serial(), std::const_pointer_cast<DisplayObject>(object->shared_from_this()));
        for (const auto& [depth, child] : clip->children()) pending.push_back(child.get());
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::uint64_t tick = stage_->tick();
    for (const auto& [serial, weak] : ordered) {
        const auto object = weak.lock();
        auto* clip = static_cast<MovieClip*>(object.get());
        if (!clip || clip->removed() || clip->lastAdvanceTick >= tick) continue;
        clip->advance(clip != &stage_->root() || loop_);
    }
}

void Player::gotoFrame(int frame) {
    frame = std::clamp(frame, 0, frameCount() - 1);
    MovieClip& root = stage_->root();
    const bool playing = root.playing();
    started_ = true;
    sound_->beginSeek();
    // Backwards goes to frame 0 first (objects that stay keep their state); then the frames up to
    // the one asked for are stepped one by one, so clips advance as they would have in play.
    if (root.currentFrame() < 0 || frame < root.currentFrame()) seekStep(0);
    while (root.currentFrame() < frame) seekStep(root.currentFrame() + 1);
    root.setPlaying(playing);
    sound_->endSeek();
}

void Player::seekStep(int frame) {
    stage_->beginTick();
    interpreter_->beginFrame();
    MovieClip& root = stage_->root();
    root.gotoFrame(frame, false);
    root.lastAdvanceTick = stage_->tick();
    advanceTimelines();
    interpreter_->runQueue();
    interpreter_->endFrame();
}

void Player::play() {
    stage_->root().setPlaying(true);
    sound_->mixer().setPaused(false);
    sound_->update();
}

void Player::stop() {
    stage_->root().setPlaying(false);
    sound_->mixer().setPaused(true);
}

double Player::frameRate() const { return std::max(1.0, movie_->header.frameRate); }

std::int64_t Player::frameSamples(std::int64_t frame) const {
    return audio::samplesBeforeFrame(frame + 1, frameRate()) - audio::samplesBeforeFrame(frame, frameRate());
}

void Player::mouseMove(QPointF stagePoint) {
    mouseSeen_ = true;
    hideFocusRect(*stage_, MouseEvent::Move);
    interpreter_->beginFrame();
    avm1::MouseInput(*interpreter_).move(stagePoint);
}

void Player::mouseDown(QPointF stagePoint, MouseButton button) {
    mouseSeen_ = true;
    if (button != MouseButton::Middle)
        hideFocusRect(*stage_, button == MouseButton::Left ? MouseEvent::LeftDown : MouseEvent::OtherButton);
    interpreter_->beginFrame();
    if (button == MouseButton::Left) avm1::MouseInput(*interpreter_).press(stagePoint);
}

void Player::mouseUp(QPointF stagePoint, MouseButton button) {
    mouseSeen_ = true;
    if (button != MouseButton::Middle) hideFocusRect(*stage_, MouseEvent::OtherButton);
    interpreter_->beginFrame();
    if (button == MouseButton::Left) avm1::MouseInput(*interpreter_).release(stagePoint);
}

void Player::mouseWheel(int lines) {
    interpreter_->beginFrame();
    avm1::MouseInput(*interpreter_).wheel(lines);
}

void Player::keyDown(KeyCode key) {
    interpreter_->beginFrame();
    avm1::KeyInput(*interpreter_).down({key.code, key.ascii});
}

void Player::keyUp(KeyCode key) {
    interpreter_->beginFrame();
    avm1::KeyInput(*interpreter_).up({key.code, key.ascii});
}

void Player::focusLost() {
    interpreter_->beginFrame();
    interpreter_->input.keysDown = {};
    avm1::ScriptCall call(*interpreter_);
    call.guarded([](avm1::Activation& activation) { avm1::setFocus(activation, nullptr, false); });
    interpreter_->runQueue();
}

void Player::textInput(const QString& text) {
    interpreter_->beginFrame();
    avm1::TextTyping(*interpreter_, clipboard_).type(text);
}

void Player::textCommand(avm1::TextCommand command) {
    interpreter_->beginFrame();
    avm1::TextTyping(*interpreter_, clipboard_).command(command);
}

namespace {

EditTextObject* typingField(const avm1::Interpreter& vm) {
    auto* field = dynamic_cast<EditTextObject*>(vm.input.focus.get());
    return field && field->editable ? field : nullptr;
}

}  // namespace

bool Player::typingFocused() const { return typingField(*interpreter_) != nullptr; }

void Player::setCaretShown(bool shown) {
    if (EditTextObject* field = typingField(*interpreter_)) field->caretShown = shown;
}

std::optional<QRectF> Player::caretRect() const {
    const EditTextObject* field = typingField(*interpreter_);
    if (!field) return std::nullopt;
    const text::TextLayout& layout = field->layout();
    const auto [lineIndex, x] = layout.caretAt(field->model().caret());
    if (lineIndex >= layout.lines.size()) return std::nullopt;
    // The field shows its lines from the scroll line down, moved left by the sideways scroll.
    const text::LayoutLine& line = layout.lines[lineIndex];
    const Rect box = field->bounds();
    const QRectF caret(box.xMin - field->hscroll() + x, box.yMin + line.top - layout.scrolledBy(field->scroll()), 0,
                       line.ascent + line.descent);
    return stageTransformOf(*field).mapRect(caret);
}

Cursor Player::cursor() {
    switch (avm1::MouseInput(*interpreter_).cursor()) {
        case avm1::MouseCursor::Hand: return Cursor::Hand;
        case avm1::MouseCursor::IBeam: return Cursor::IBeam;
        case avm1::MouseCursor::Arrow: break;
    }
    return Cursor::Arrow;
}

bool Player::mouseHidden() const { return interpreter_->input.mouseHidden; }

void Player::setLoop(bool loop) { loop_ = loop; }
int Player::currentFrame() const { return std::max(0, stage_->root().currentFrame()); }
int Player::frameCount() const { return std::max(1, movie_->timeline.frameCount()); }
bool Player::isPlaying() const { return stage_->root().playing(); }
const MovieClip& Player::root() const { return stage_->root(); }

bool Player::quitRequested() const { return ownHost_ && ownHost_->quit; }

Rgba Player::backgroundColor() const { return movie_->backgroundColor.value_or(Rgba{255, 255, 255, 255}); }

void Player::setTraceSink(TraceSink sink) {
    if (ownHost_) ownHost_->traceSink = std::move(sink);
}

void Player::setScriptBudget(int milliseconds) { interpreter_->setFrameBudgetMs(milliseconds); }

void Player::setMoviePath(const QString& path) {
    // The movie sees its file's name, never where the file is.
    stage_->setMovieUrl(QStringLiteral("file:///") +
                        QString::fromUtf8(QUrl::toPercentEncoding(QFileInfo(path).fileName())));
    if (ownHost_) ownHost_->movieFolder = QFileInfo(path).absolutePath();
}

}  // namespace swf
