/*
 * Draws the program icon with QPainter at any pixel size and packs a set of such images into a
 * Windows .ico container. programIcon paints on a 256-unit canvas scaled to the requested size,
 * and below 48 pixels it swaps the three arcs for a single thick ring. icoFile writes the 6-byte
 * header, then one 16-byte directory record per image with that image's data size and offset, then
 * the data of each image in the same order. An image at least 256 wide is stored as PNG bytes, and
 * any smaller one as a 32-bit bitmap, all integers little-endian via put16 and put32.
 */
#include "ProgramIcon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace rv::skins {

namespace {

void put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// Encodes the image as a complete PNG stream in memory, and the .ico entry carries those bytes
// unchanged.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A bitmap entry: the header with the height doubled (colour rows plus mask rows), the colour
// rows bottom-up as BGRA, then an all-clear mask because the alpha channel says it all.
QByteArray bitmapBytes(const QImage& source) {
    // The image is converted to 32-bit ARGB so that each pixel is one quint32 to copy out.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Each mask row holds one bit per pixel, padded to a 32-bit boundary: a 20-pixel-wide image
    // needs (20+31)/32*4 = 4 bytes per row, and a 48-wide one needs 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    // This is the 40-byte info header: its own size, the width, the doubled height, one plane, 32
    // bits per pixel, no compression and the byte count of the data, followed by four zeroed
    // fields. For 16x16 the byte count is 16*16*4 + 4*16 = 1088.
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    put32(out, quint32(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i) put32(out, 0);
    // Rows go out bottom-up because a positive height in the header means the first stored row is
    // the bottom one.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) put32(out, row[x]);  // 0xAARRGGBB little-endian is B, G, R, A
    }
    out.append(QByteArray(maskStride * h, '\0'));
    return out;
}

}  // namespace

QImage programIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 256-unit square, so at size 32 one unit is 0.125 pixels.
    p.scale(size / 256.0, size / 256.0);

    const QRectF tile(8, 8, 240, 240);
    QLinearGradient back(0, 8, 0, 248);
    back.setColorAt(0, QColor(0x25, 0x2d, 0x3a));
    back.setColorAt(1, QColor(0x0d, 0x11, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(tile, 54, 54);

    // Three arcs wound ever tighter around the centre: the vortex.
    QLinearGradient accent(40, 40, 216, 216);
    accent.setColorAt(0, QColor(0x7d, 0xd3, 0xfc));
    accent.setColorAt(1, QColor(0x02, 0x84, 0xc7));
    // Below 48 pixels, one ring of radius 82 and pen width 24 replaces the three arcs, and the
    // triangle is drawn larger with a thicker outline.
    const bool small = size < 48;
    p.setBrush(Qt::NoBrush);
    if (small) {
        p.setPen(QPen(QBrush(accent), 24));
        p.drawEllipse(QPointF(128, 128), 82, 82);
    } else {
        for (int i = 0; i < 3; ++i) {
            // Gives radii 96, 81 and 66 with pen widths 15, 13 and 11. Each arc spans 150 degrees,
            // starting at 100, 225 and 350 degrees, and Qt takes the angles in sixteenths of a
            // degree.
            const double r = 96 - 15 * i;
            p.setPen(QPen(QBrush(accent), 15 - 2 * i, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(128 - r, 128 - r, 2 * r, 2 * r), (100 + 125 * i) * 16, 150 * 16);
        }
    }
    // The play triangle, rounded at its corners.
    QPainterPath play(QPointF(small ? 100 : 110, small ? 80 : 98));
    play.lineTo(small ? 100 : 110, small ? 176 : 158);
    play.lineTo(small ? 182 : 162, 128);
    play.closeSubpath();
    p.setPen(QPen(Qt::white, small ? 14 : 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(play);
    return image;
}

QByteArray icoFile(const std::vector<QImage>& images) {
    std::vector<QByteArray> entries;
    // All entries are encoded first so that each directory record can give its data size and
    // offset.
    for (const QImage& image : images) entries.push_back(image.width() >= 256 ? pngBytes(image) : bitmapBytes(image));
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, quint16(images.size()));
    // Image data starts after the 6-byte header and all the 16-byte directory records, so three
    // images put the first data at 6 + 48 = 54.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // A width or height of 256 or more is stored as 0, which the format reads as 256.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append('\0');  // no palette
        out.append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries) out.append(entry);
    return out;
}

}  // namespace rv::skins
