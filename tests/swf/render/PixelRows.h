// Small premultiplied pictures given and read as lists of pixels, for the filter tests.
#pragma once

#include <QImage>
#include <vector>

namespace rv::test {

// One row of premultiplied pixels.
inline QImage pixelRow(const std::vector<QRgb>& pixels) {
    QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_ARGB32_Premultiplied);
    for (std::size_t i = 0; i < pixels.size(); ++i) image.setPixel(static_cast<int>(i), 0, pixels[i]);
    return image;
}

// Every pixel, row by row.
inline std::vector<QRgb> pixelsOf(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.push_back(image.pixel(x, y));
    return out;
}

}  // namespace rv::test
