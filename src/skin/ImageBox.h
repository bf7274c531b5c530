// An image control: holds one picture and always takes that picture's size. The main window's
// hidden scratch image `imgTemp`, into which every skin picture is loaded before it is drawn.
#pragma once

#include <QImage>
#include <QWidget>

namespace rv {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Loads a PNG, BMP, JPEG or GIF file. On failure the picture held before stays, and so does the size.
    bool loadPicture(const QString& path);
    const QImage& picture() const { return picture_; }

    // The picture's size in twips: its pixels times the twips per pixel of the screen.
    QSize pictureSizeTwips(int twipsPerPixel) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace rv
