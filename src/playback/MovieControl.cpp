#include "playback/MovieControl.h"

#include "playback/QtAudioBackend.h"
#include "swf/audio/StageSound.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/ColorEffects.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageTransform.h"

#include "playback/MovieKeys.h"
#include "playback/MovieTyping.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace rv {

namespace {
// The timer only asks the clock; firing often keeps each frame close to its due time.
constexpr int PollIntervalMs = 4;
constexpr int CaretBlinkMs = 500;
}  // namespace

MovieControl::MovieControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(PollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &MovieControl::advance);
    setAttribute(Qt::WA_InputMethodEnabled);
    caretBlink_.setInterval(CaretBlinkMs);
    connect(&caretBlink_, &QTimer::timeout, this, &MovieControl::blinkCaret);
    if (FrameStats::wantedByEnvironment()) {
        stats_.emplace();
        statsClock_.start();
    }
}

MovieControl::~MovieControl() {
    // The device lets go of the player's mix before the player goes.
    if (audio_) audio_->stop();
}

void MovieControl::setAudioBackend(std::unique_ptr<swf::audio::AudioBackend> backend) {
    if (audio_) audio_->stop();
    audio_ = std::move(backend);
    if (audio_ && player_) audio_->start(player_->sound().mixer());
}

void MovieControl::setMovie(const QString& path) {
    timer_.stop();
    if (audio_) audio_->stop();
    renderer_.reset();
    player_.reset();
    unsetCursor();
    moviePath_ = path;
    frame_ = 0;
    running_ = false;
    unplayable_ = false;
    if (!path.isEmpty()) {
        // A file that cannot be played leaves no player; the message stands in for it.
        auto movie = swf::loadMovieFile(path);
        const auto problem = movie ? nothingToPlay(**movie) : std::optional(movie.error().toString());
        if (problem) {
            unplayable_ = true;
            qWarning().noquote() << QStringLiteral("cannot play %1: %2").arg(path, *problem);
        } else {
            player_ = std::make_unique<swf::Player>(*movie);
            player_->setMoviePath(path);
            player_->setLoop(loop_);
            player_->tick();
            player_->stop();
            renderer_ = std::make_unique<swf::render::Renderer>(*movie);
            if (!audio_) audio_ = std::make_unique<QtAudioBackend>();
            audio_->start(player_->sound().mixer());
        }
    }
    update();
}

void MovieControl::play() {
    running_ = !moviePath_.isEmpty();
    if (!player_ || timer_.isActive()) return;
    player_->play();
    elapsed_.start();
    clock_.start(player_->movie().header.frameRate, 0);
    timer_.start();
}

void MovieControl::stop() {
    running_ = false;
    timer_.stop();
    if (player_) player_->stop();
}

void MovieControl::advance() {
    if (!player_) return;
    const auto lead = player_->sound().streamLead(audio_ ? audio_->latency() : 0);
    const int frames = clock_.due(elapsed_.elapsed(), lead);
    if (frames == 0) return;
    for (int i = 0; i < frames; ++i) player_->tick();
    if (stats_) stats_->advanced(frames);
    frame_ = player_->currentFrame();
    followTypingFocus();
    update();
}

std::int32_t MovieControl::totalFrames() const { return player_ ? player_->frameCount() : 0; }

void MovieControl::setFrameNum(std::int32_t frame) {
    if (moviePath_.isEmpty()) return;
    frame_ = std::clamp(frame, 0, totalFrames());
    if (player_) player_->gotoFrame(std::min(frame_, totalFrames() - 1));
    // Playing on, the next frame is due a whole frame after the new one is shown.
    if (player_ && timer_.isActive()) {
        elapsed_.start();
        clock_.start(player_->movie().header.frameRate, 0);
    }
    update();
}

void MovieControl::setLoop(bool loop) {
    loop_ = loop;
    if (player_) player_->setLoop(loop);
}

void MovieControl::setScaleMode(std::int32_t mode) {
    scaleMode_ = mode;
    update();
}

void MovieControl::setBackgroundColor(std::int32_t color) {
    backgroundColor_ = color;
    update();
}

void MovieControl::setMessageColors(const MessageColors& colors) {
    messageColors_ = colors;
    update();
}

// White with no movie, as the stage of a movie that sets no colour.
QColor MovieControl::movieBackground() const {
    if (!player_) return Qt::white;
    swf::Rgba own = player_->backgroundColor();
    own.a = 255;
    return swf::render::toQColor(own);
}

QTransform MovieControl::stageToWidget() const {
    const swf::Rect& stage = player_->movie().header.stage;
    const auto mode = static_cast<swf::render::ScaleMode>(std::clamp(scaleMode_, 0, 2));
    return swf::render::stageTransform(QRectF(stage.xMin, stage.yMin, stage.width(), stage.height()), QSizeF(size()),
                                       mode);
}

QPointF MovieControl::toStage(QPointF widgetPoint) const { return stageToWidget().inverted().map(widgetPoint); }

namespace {

swf::Rgba opaqueRgba(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue()), 255};
}

}  // namespace

void MovieControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (unplayable_) {
        drawUnplayableMessage(painter, rect(), QFileInfo(moviePath_).fileName(), messageColors_);
        return;
    }
    const QColor bands = bandColor(backgroundColor_, movieBackground());
    if (!player_ || !renderer_) {
        painter.fillRect(rect(), bands);
        return;
    }
    const swf::Rect& stage = player_->movie().header.stage;
    const QRectF stageTwips(stage.xMin, stage.yMin, stage.width(), stage.height());
    const QTransform toDevice = stageToWidget();
    const swf::render::Backdrop backdrop{opaqueRgba(movieBackground()), opaqueRgba(bands), toDevice.mapRect(stageTwips)};
    QElapsedTimer paintTime;
    paintTime.start();
    // Blend modes read what lies below, so the stage is drawn on a picture of its own first. That
    // picture is opaque everywhere (stage and bands): copied, not blended, onto the window.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, renderer_->drawStage(player_->root(), backdrop, size(), toDevice));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!composition_.isEmpty())
        if (const auto caret = player_->caretRect()) drawComposition(painter, composition_, toDevice.mapRect(*caret));
    if (!stats_) return;
    const double paintMs = static_cast<double>(paintTime.nsecsElapsed()) / 1e6;
    if (auto line = stats_->painted(statsClock_.elapsed(), paintMs, clock_.rate())) qInfo().noquote() << *line;
}

void MovieControl::afterInput() {
    if (!player_) return;
    frame_ = player_->currentFrame();
    // A hidden pointer is hidden over the movie only; everywhere else it shows as always.
    if (player_->mouseHidden()) {
        setCursor(Qt::BlankCursor);
    } else {
        switch (player_->cursor()) {
            case swf::Cursor::Hand: setCursor(Qt::PointingHandCursor); break;
            case swf::Cursor::IBeam: setCursor(Qt::IBeamCursor); break;
            case swf::Cursor::Arrow: unsetCursor(); break;
        }
    }
    followTypingFocus();
    update();
}

void MovieControl::followTypingFocus() {
    if (player_ && player_->typingFocused()) {
        if (!caretBlink_.isActive()) showCaret();
        return;
    }
    caretBlink_.stop();
    composition_.clear();
}

void MovieControl::showCaret() {
    caretOn_ = true;
    player_->setCaretShown(true);
    caretBlink_.start();
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void MovieControl::blinkCaret() {
    if (!player_ || !player_->typingFocused()) return caretBlink_.stop();
    caretOn_ = !caretOn_;
    player_->setCaretShown(caretOn_);
    update();
}

namespace {

swf::MouseButton movieButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return swf::MouseButton::Right;
        case Qt::MiddleButton: return swf::MouseButton::Middle;
        default: return swf::MouseButton::Left;
    }
}

}  // namespace

void MovieControl::mouseMoveEvent(QMouseEvent* event) {
    if (!player_) return QWidget::mouseMoveEvent(event);
    player_->mouseMove(toStage(event->position()));
    afterInput();
}

void MovieControl::mousePressEvent(QMouseEvent* event) {
    if (!player_) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    player_->mouseDown(toStage(event->position()), movieButton(event->button()));
    afterInput();
}

void MovieControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!player_) return QWidget::mouseReleaseEvent(event);
    player_->mouseUp(toStage(event->position()), movieButton(event->button()));
    afterInput();
}

void MovieControl::wheelEvent(QWheelEvent* event) {
    if (!player_) return QWidget::wheelEvent(event);
    // One notch is 120 eighths of a degree, which movies count as three lines.
    const int lines = event->angleDelta().y() * 3 / 120;
    if (lines != 0) player_->mouseWheel(lines);
    afterInput();
}

void MovieControl::keyPressEvent(QKeyEvent* event) {
    if (!player_) return QWidget::keyPressEvent(event);
    player_->keyDown(movieKeyOf(event->key(), event->text(), event->modifiers() & Qt::KeypadModifier));
    if (player_->typingFocused() && typeKey(*player_, *event)) showCaret();
    afterInput();
}

void MovieControl::keyReleaseEvent(QKeyEvent* event) {
    if (!player_) return QWidget::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;  // a held key goes down again and again, and up once
    player_->keyUp(movieKeyOf(event->key(), event->text(), event->modifiers() & Qt::KeypadModifier));
    afterInput();
}

void MovieControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!player_) return;
    player_->focusLost();
    afterInput();
}

void MovieControl::inputMethodEvent(QInputMethodEvent* event) {
    if (!player_ || !player_->typingFocused()) return QWidget::inputMethodEvent(event);
    composition_ = event->preeditString();
    if (!event->commitString().isEmpty()) player_->textInput(event->commitString());
    showCaret();
    afterInput();
}

QVariant MovieControl::inputMethodQuery(Qt::InputMethodQuery query) const {
    const bool typing = player_ && player_->typingFocused();
    switch (query) {
        case Qt::ImEnabled: return typing;
        case Qt::ImCursorRectangle:
            if (const auto caret = typing ? player_->caretRect() : std::nullopt)
                return stageToWidget().mapRect(*caret).toAlignedRect();
            return QRect();
        default: return QWidget::inputMethodQuery(query);
    }
}

bool MovieControl::focusNextPrevChild(bool next) { return player_ ? false : QWidget::focusNextPrevChild(next); }

}  // namespace rv
