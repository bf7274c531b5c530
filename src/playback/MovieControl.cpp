#include "playback/MovieControl.h"

#include <QPainter>
#include <algorithm>

namespace rv {

MovieControl::MovieControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

MovieControl::~MovieControl() = default;

// Until the engine draws movies, the control keeps the path and the frame state only.
void MovieControl::setMovie(const QString& path) {
    moviePath_ = path;
    frame_ = 0;
    totalFrames_ = 0;
    running_ = false;
    update();
}

void MovieControl::play() { running_ = !moviePath_.isEmpty(); }

void MovieControl::stop() { running_ = false; }

void MovieControl::setFrameNum(std::int32_t frame) {
    if (moviePath_.isEmpty()) return;
    frame_ = std::clamp(frame, 0, totalFrames_);
    update();
}

void MovieControl::setScaleMode(std::int32_t mode) {
    scaleMode_ = mode;
    update();
}

void MovieControl::setBackgroundColor(std::int32_t color) {
    backgroundColor_ = color;
    update();
}

void MovieControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = backgroundColor_ < 0 ? QColor(Qt::white)
                                                   : QColor::fromRgb(static_cast<QRgb>(backgroundColor_ & 0xFFFFFF));
    painter.fillRect(rect(), background);
}

}  // namespace rv
