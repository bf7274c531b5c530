// Encodings of bitmap pixels for the lossless and JPEG tags.
#include "BitmapData.h"

#include "Compression.h"

#include <QBuffer>

namespace rv::swfwriter {
namespace {

bool isTableMarker(uint8_t marker) { return marker == 0xDB || marker == 0xC4; }  // DQT, DHT

}  // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality)) return {};
    return bytes;
}

JpegParts splitJpegTables(const QByteArray& jpeg) {
    const QByteArray soi("\xFF\xD8", 2), eoi("\xFF\xD9", 2);
    JpegParts parts{soi, soi};
    qsizetype pos = jpeg.startsWith(soi) ? 2 : 0;
    while (pos + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[pos]) == 0xFF) {
        const auto marker = static_cast<uint8_t>(jpeg[pos + 1]);
        if (marker == 0xDA) break;  // start of scan: the rest is image data up to EOI
        const int length = (static_cast<uint8_t>(jpeg[pos + 2]) << 8) | static_cast<uint8_t>(jpeg[pos + 3]);
        const QByteArray segment = jpeg.mid(pos, 2 + length);
        (isTableMarker(marker) ? parts.tables : parts.image).append(segment);
        pos += 2 + length;
    }
    parts.tables.append(eoi);
    parts.image.append(jpeg.mid(pos));
    return parts;
}

QByteArray losslessDirectData(const QImage& image, int version) {
    // Version 1 has no alpha: its colours are the image's own, not faded towards black.
    const QImage pixels =
        image.convertToFormat(version >= 2 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    QByteArray raw;
    raw.reserve(static_cast<qsizetype>(pixels.width()) * pixels.height() * 4);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            raw.append(static_cast<char>(version >= 2 ? qAlpha(line[x]) : 0));
            raw.append(static_cast<char>(qRed(line[x])));
            raw.append(static_cast<char>(qGreen(line[x])));
            raw.append(static_cast<char>(qBlue(line[x])));
        }
    }
    return zlibCompress(raw);
}

QByteArray losslessPaletteData(const std::vector<Rgba>& palette, int width, const QByteArray& indices, int version) {
    QByteArray raw;
    for (const Rgba& c : palette) {
        raw.append(static_cast<char>(c.r));
        raw.append(static_cast<char>(c.g));
        raw.append(static_cast<char>(c.b));
        if (version >= 2) raw.append(static_cast<char>(c.a));
    }
    const int stride = (width + 3) / 4 * 4;
    for (qsizetype row = 0; width > 0 && row * width < indices.size(); ++row) {
        raw.append(indices.mid(row * width, width));
        raw.append(QByteArray(stride - width, '\0'));
    }
    return zlibCompress(raw);
}

QByteArray alphaPlaneData(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray raw;
    raw.reserve(static_cast<qsizetype>(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) raw.append(static_cast<char>(qAlpha(line[x])));
    }
    return zlibCompress(raw);
}

}  // namespace rv::swfwriter
