// A picture box with a persistent drawing surface: what is drawn stays until drawn over, also
// across covering, uncovering and resizing; areas never drawn are black.
#pragma once

#include <QImage>
#include <QWidget>

namespace rv {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The surface to draw on; it grows with the widget and never loses what it holds.
    QImage& surface();
    const QImage& surface() const { return surface_; }

    // Draws `picture` with its top-left corner at `at` (pixels), unscaled, and repaints that area.
    void drawPicture(const QImage& picture, QPoint at);
    // Draws the part `source` of `picture` unscaled with its top-left corner at `at` (pixels).
    // What falls outside the box is not shown, but what lies right of or below it is kept.
    void drawPicture(const QImage& picture, QPoint at, const QRect& source);
    // Draws the part `source` of `picture` stretched into `target` (pixels).
    void drawPicture(const QImage& picture, const QRect& target, const QRect& source);

signals:
    void mouseMoved(QPoint pos, Qt::MouseButtons buttons);
    void mousePressed(QPoint pos, Qt::MouseButton button);
    void mouseReleased(QPoint pos, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureSurface(QSize size);
    QImage surface_;
};

}  // namespace rv
