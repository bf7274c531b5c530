#include "swf/format/BitmapParser.h"

#include "swf/io/Decompress.h"
#include "swf/io/Try.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace swf {
namespace {

bool fitsLimits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

bool startsWith(std::span<const std::uint8_t> data, std::initializer_list<std::uint8_t> prefix) {
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

bool isJpeg(std::span<const std::uint8_t> data) {
    return startsWith(data, {0xFF, 0xD8}) || startsWith(data, {0xFF, 0xD9, 0xFF, 0xD8});
}

QImage premultipliedFrom(QImage image) {
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The alpha plane of DefineBitsJPEG3/4: one byte per pixel, zlib-compressed. The colour data
// was premultiplied by it when the movie was made, so channels are only clamped to alpha.
QImage withAlphaPlane(QImage image, std::span<const std::uint8_t> compressedAlpha) {
    if (image.isNull() || compressedAlpha.empty()) return image;
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const Decompressed alpha = inflateZlib(compressedAlpha, width * height);
    if (alpha.bytes.size() < width * height) return image;  // unusable plane: keep the picture opaque
    for (std::size_t y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        const std::uint8_t* a = alpha.bytes.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            const int av = a[x];
            row[x] = qRgba(std::min(qRed(row[x]), av), std::min(qGreen(row[x]), av), std::min(qBlue(row[x]), av), av);
        }
    }
    return image;
}

Bitmap jpegBitmap(std::uint16_t id, SharedSpan data, SharedSpan alpha) {
    return Bitmap(id, [data = std::move(data), alpha = std::move(alpha)] {
        QImage image = premultipliedFrom(decodeEncodedImage(data.bytes()));
        // The alpha plane applies to JPEG data only; PNG and GIF carry their own.
        if (!alpha.empty() && isJpeg(data.bytes())) image = withAlphaPlane(std::move(image), alpha.bytes());
        return image;
    });
}

}  // namespace

std::vector<std::uint8_t> normalizeJpeg(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out;
    out.reserve(data.size());
    std::size_t i = 0;
    while (startsWith(data.subspan(i), {0xFF, 0xD9, 0xFF, 0xD8})) i += 4;
    bool seenSoi = false;
    while (i + 1 < data.size()) {
        if (data[i] != 0xFF) break;  // not at a marker: hand the rest over as it is
        const std::uint8_t marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8) {  // SOI: only the first one starts the stream
            if (!seenSoi) out.insert(out.end(), {0xFF, 0xD8});
            seenSoi = true;
            i += 2;
            continue;
        }
        if (marker == 0xD9) {  // EOI: dropped when another SOI follows (tables, then image)
            if (startsWith(data.subspan(i + 2), {0xFF, 0xD8})) {
                i += 2;
                continue;
            }
            break;
        }
        if (marker == 0xDA) break;  // start of scan: the entropy-coded rest is copied whole
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                       data.begin() + static_cast<std::ptrdiff_t>(i + 2));
            i += 2;
            continue;
        }
        if (i + 3 >= data.size()) break;
        const std::size_t length = (std::size_t{data[i + 2]} << 8) | data[i + 3];
        if (length < 2 || i + 2 + length > data.size()) break;
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                   data.begin() + static_cast<std::ptrdiff_t>(i + 2 + length));
        i += 2 + length;
    }
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(std::min(i, data.size())), data.end());
    return out;
}

QImage decodeEncodedImage(std::span<const std::uint8_t> data) {
    const std::vector<std::uint8_t> bytes =
        isJpeg(data) ? normalizeJpeg(data) : std::vector<std::uint8_t>(data.begin(), data.end());
    QByteArray array =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&array);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || !fitsLimits(size.width(), size.height())) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

Result<Bitmap> parseDefineBits(ByteReader& reader, SharedBytes jpegTables) {
    SWF_TRY(id, reader.u16());
    const auto image = reader.rest();
    std::vector<std::uint8_t> merged;
    if (jpegTables) merged = *jpegTables;
    merged.insert(merged.end(), image.begin(), image.end());
    return jpegBitmap(id, SharedSpan::owning(std::move(merged)), {});
}

Result<Bitmap> parseDefineBitsJpeg(ByteReader& reader, int version, const MovieBytes& movie) {
    SWF_TRY(id, reader.u16());
    if (version == 2) return jpegBitmap(id, movie.keep(reader.rest()), {});
    SWF_TRY(alphaOffset, reader.u32());
    if (version >= 4) SWF_CHECK(reader.skip(2));  // deblocking strength: not applied
    SWF_TRY(image, reader.take(std::min<std::size_t>(alphaOffset, reader.remaining())));
    return jpegBitmap(id, movie.keep(image), movie.keep(reader.rest()));
}

namespace {

struct LosslessHead {
    int format, width, height, paletteSize;
};

QImage decodeLossless(const LosslessHead& head, bool withAlpha, std::span<const std::uint8_t> compressed) {
    if (!fitsLimits(head.width, head.height)) return {};
    const auto width = static_cast<std::size_t>(head.width);
    const auto height = static_cast<std::size_t>(head.height);
    const std::size_t colorBytes = withAlpha ? 4 : 3;
    std::size_t rowBytes = 0, prefix = 0;
    switch (head.format) {
        case 3:
            prefix = static_cast<std::size_t>(head.paletteSize) * colorBytes;
            rowBytes = (width + 3) & ~std::size_t{3};
            break;
        case 4:
            if (withAlpha) return {};
            rowBytes = (width * 2 + 3) & ~std::size_t{3};
            break;
        case 5: rowBytes = width * 4; break;
        default: return {};
    }
    const Decompressed data = inflateZlib(compressed, prefix + rowBytes * height);
    if (data.bytes.size() < prefix) return {};
    // Rows missing from a short stream stay transparent.
    QImage image(head.width, head.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    auto color = [&](const std::uint8_t* p, bool alphaFirst) -> QRgb {
        if (!withAlpha) return qRgb(p[0], p[1], p[2]);
        const int a = alphaFirst ? p[0] : p[3];
        const std::uint8_t* rgb = alphaFirst ? p + 1 : p;
        return qRgba(std::min<int>(rgb[0], a), std::min<int>(rgb[1], a), std::min<int>(rgb[2], a), a);
    };
    std::vector<QRgb> palette;
    for (std::size_t i = 0; i < static_cast<std::size_t>(head.paletteSize) && head.format == 3; ++i)
        palette.push_back(color(data.bytes.data() + i * colorBytes, false));
    const std::size_t rows = std::min(height, (data.bytes.size() - prefix) / rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* src = data.bytes.data() + prefix + y * rowBytes;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < width; ++x) {
            if (head.format == 3) {
                dst[x] = src[x] < palette.size() ? palette[src[x]] : qRgba(0, 0, 0, 0);
            } else if (head.format == 4) {
                const unsigned v = (unsigned{src[x * 2]} << 8) | src[x * 2 + 1];
                auto expand = [](unsigned c) { return static_cast<int>((c << 3) | (c >> 2)); };
                dst[x] = qRgb(expand((v >> 10) & 31), expand((v >> 5) & 31), expand(v & 31));
            } else {
                dst[x] = withAlpha ? color(src + x * 4, true) : qRgb(src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]);
            }
        }
    }
    return image;
}

}  // namespace

Result<Bitmap> parseDefineBitsLossless(ByteReader& reader, int version, const MovieBytes& movie) {
    SWF_TRY(id, reader.u16());
    SWF_TRY(format, reader.u8());
    SWF_TRY(width, reader.u16());
    SWF_TRY(height, reader.u16());
    LosslessHead head{format, width, height, 0};
    if (format == 3) {
        SWF_TRY(paletteSize, reader.u8());
        head.paletteSize = paletteSize + 1;
    } else if (format != 4 && format != 5) {
        return std::unexpected(reader.error(QStringLiteral("unknown lossless bitmap format %1").arg(format)));
    }
    return Bitmap(id, [head, withAlpha = version >= 2, data = movie.keep(reader.rest())] {
        return decodeLossless(head, withAlpha, data.bytes());
    });
}

}  // namespace swf
