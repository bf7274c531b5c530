#include "skin/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace rv {

namespace {

// Drawings are kept this far at most; a larger box shows black beyond.
constexpr int MaxSurfaceSide = 8192;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensureSurface(size());
}

QImage& PictureBox::surface() {
    ensureSurface(size());
    return surface_;
}

void PictureBox::ensureSurface(QSize size) {
    // However large the box is made (a window may be asked for any size), the surface stays bounded.
    const QSize needed =
        surface_.size().expandedTo(size).expandedTo(QSize(1, 1)).boundedTo(QSize(MaxSurfaceSide, MaxSurfaceSide));
    if (needed == surface_.size()) return;
    QImage grown(needed, QImage::Format_RGB32);
    grown.fill(Qt::black);
    if (!surface_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = std::move(grown);
}

void PictureBox::drawPicture(const QImage& picture, QPoint at) {
    if (picture.isNull()) return;
    ensureSurface(size());
    QPainter(&surface_).drawImage(at, picture);
    update(QRect(at, picture.size()));
}

void PictureBox::drawPicture(const QImage& picture, QPoint at, const QRect& source) {
    const QRect part = source.intersected(picture.rect());
    if (picture.isNull() || part.isEmpty()) return;
    const QPoint topLeft = at + (part.topLeft() - source.topLeft());
    // The surface grows to keep a drawing that reaches past the box, so that it shows once the
    // box is made larger; only what lies left of or above the surface is lost.
    const QPoint farEnd = topLeft + QPoint(part.width(), part.height());
    ensureSurface(size().expandedTo(QSize(farEnd.x(), farEnd.y())));
    QPainter(&surface_).drawImage(topLeft, picture, part);
    update(QRect(topLeft, part.size()));
}

void PictureBox::drawPicture(const QImage& picture, const QRect& target, const QRect& source) {
    if (picture.isNull() || target.isEmpty()) return;
    ensureSurface(size().expandedTo(QSize(target.right() + 1, target.bottom() + 1)));
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture, source);
    update(target);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    painter.drawImage(area, surface_, area);
}

void PictureBox::resizeEvent(QResizeEvent*) { ensureSurface(size()); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint(), event->buttons()); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->position().toPoint(), event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->position().toPoint(), event->button());
}

}  // namespace rv
