#include "playback/MovieControl.h"

#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/ColorEffects.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageTransform.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace rv {

namespace {
// The timer only asks the clock; firing often keeps each frame close to its due time.
constexpr int PollIntervalMs = 4;
}  // namespace

MovieControl::MovieControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(PollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &MovieControl::advance);
}

MovieControl::~MovieControl() = default;

void MovieControl::setMovie(const QString& path) {
    timer_.stop();
    renderer_.reset();
    player_.reset();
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
            renderer_ = std::make_unique<swf::render::Renderer>(*movie);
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
    const int frames = clock_.due(elapsed_.elapsed());
    if (frames == 0) return;
    for (int i = 0; i < frames; ++i) player_->tick();
    frame_ = player_->currentFrame();
    update();
}

std::int32_t MovieControl::totalFrames() const { return player_ ? player_->frameCount() : 0; }

void MovieControl::setFrameNum(std::int32_t frame) {
    if (moviePath_.isEmpty()) return;
    frame_ = std::clamp(frame, 0, totalFrames());
    if (player_) player_->gotoFrame(std::min(frame_, totalFrames() - 1));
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
    const auto mode = static_cast<swf::render::ScaleMode>(std::clamp(scaleMode_, 0, 2));
    const QTransform toDevice = swf::render::stageTransform(stageTwips, QSizeF(size()), mode);
    const swf::render::Backdrop backdrop{opaqueRgba(movieBackground()), opaqueRgba(bands), toDevice.mapRect(stageTwips)};
    // Blend modes read what lies below, so the stage is drawn on a picture of its own first.
    painter.drawImage(0, 0, renderer_->drawStage(player_->root(), backdrop, size(), toDevice));
}

}  // namespace rv
