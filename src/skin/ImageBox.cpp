#include "skin/ImageBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace rv {

namespace {

// No skin picture needs more: a wider or taller file is refused before it is decoded.
constexpr int MaxPictureSide = 4096;

}  // namespace

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { resize(0, 0); }

bool ImageBox::loadPicture(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;  // no folders, devices or pipes
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) return false;
    QImage image = reader.read();
    if (image.isNull()) return false;
    picture_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    resize(picture_.size());
    return true;
}

QSize ImageBox::pictureSizeTwips(int twipsPerPixel) const { return picture_.size() * twipsPerPixel; }

void ImageBox::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) QPainter(this).drawImage(0, 0, picture_);
}

}  // namespace rv
