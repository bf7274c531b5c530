// Pixel payloads of the bitmap tags, made from QImages.
#pragma once

#include "SwfTypes.h"

#include <QByteArray>
#include <QImage>

namespace rv::swfwriter {

// A baseline JPEG file of the image (alpha dropped). Empty when Qt has no JPEG writer.
QByteArray encodeJpeg(const QImage& image, int quality = 90);

// A JPEG file split as JPEGTables + DefineBits store it: the quantisation and Huffman
// tables in one stream, the frame and scan in another, each with its own SOI and EOI.
struct JpegParts {
    QByteArray tables, image;
};
JpegParts splitJpegTables(const QByteArray& jpeg);

// The zlib-compressed data of DefineBitsLossless format 5: one 32-bit pixel per pixel,
// 0RGB for version 1, premultiplied ARGB for version 2.
QByteArray losslessDirectData(const QImage& image, int version);

// The zlib-compressed data of DefineBitsLossless format 3: the colour table (RGB for
// version 1, RGBA for version 2) then one index per pixel, rows padded to 4 bytes.
QByteArray losslessPaletteData(const std::vector<Rgba>& palette, int width, const QByteArray& indices, int version);

// The zlib-compressed alpha plane of DefineBitsJPEG3/4: one byte per pixel.
QByteArray alphaPlaneData(const QImage& image);

}  // namespace rv::swfwriter
