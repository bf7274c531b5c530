// The pixels of a bitmap that scripts make and change. They are kept premultiplied by alpha, as
// the player keeps them, so a colour read back from a translucent pixel can differ a little from
// the one written.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>

namespace swf {

class BitmapPixels {
public:
    // Sides the player allows: up to 2880 pixels before SWF 10; later up to 8191 with at most
    // 16,777,215 pixels in all.
    static bool validSize(int width, int height, int swfVersion);

    // `argb` fills the bitmap; an opaque bitmap ignores its alpha.
    BitmapPixels(int width, int height, bool transparent, std::uint32_t argb);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return transparent_; }

    // Colours as scripts see them (0xAARRGGBB, not premultiplied); 0 outside the bitmap.
    std::uint32_t pixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);  // ignored outside the bitmap
    void fill(const QRect& area, std::uint32_t argb);

    // The stored (premultiplied) form of a colour for this bitmap, and back. An opaque bitmap
    // reads its words as they are, even a translucent one copied in from elsewhere.
    std::uint32_t store(std::uint32_t argb) const;
    static std::uint32_t premultiply(std::uint32_t argb);
    std::uint32_t load(std::uint32_t stored) const;
    std::uint32_t stored(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
    }
    void setStored(int x, int y, std::uint32_t word) { reinterpret_cast<std::uint32_t*>(image_.scanLine(y))[x] = word; }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

private:
    QImage image_;  // ARGB32, premultiplied by alpha
    bool transparent_;
};

// Calls `visit(from, to)` for each pixel `from` of `area` in `source` whose place `to` in
// `target` (the area's corner moved to `corner`) is inside the target.
template <typename Visit>
void eachCopiedPixel(const BitmapPixels& source, const QRect& area, QPoint corner, const BitmapPixels& target,
                     Visit visit) {
    const QRect inside = area & source.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint from(x, y);
            const QPoint to = corner + from - area.topLeft();
            if (target.rect().contains(to)) visit(from, to);
        }
    }
}

}  // namespace swf
