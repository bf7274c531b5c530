// Pictures as files hold them, made in code for tests that load them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace rv::test {

// A picture of one colour, encoded in `format` ("PNG", "JPEG", ...).
inline QByteArray encodedImage(QSize size, QColor colour, const char* format = "PNG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace rv::test
