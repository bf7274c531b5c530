// A bitmap character: JPEG and lossless kinds, decoded the first time it is drawn.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>

namespace swf {

// Decoding is deferred so that loading a movie stays close to the cost of reading its bytes.
// The decoded picture is QImage::Format_ARGB32_Premultiplied, or a null image when the data
// is broken or too large. Not thread-safe: a movie's bitmaps are drawn from one thread.
class Bitmap {
public:
    using Decoder = std::function<QImage()>;

    Bitmap(std::uint16_t id, Decoder decoder) : id_(id), decoder_(std::move(decoder)) {}
    static Bitmap fromImage(std::uint16_t id, QImage image) {
        Bitmap bitmap(id, {});
        bitmap.image_ = std::move(image);
        return bitmap;
    }

    std::uint16_t id() const { return id_; }
    const QImage& image() const {
        if (!image_) image_ = decoder_ ? decoder_() : QImage();
        return *image_;
    }

private:
    std::uint16_t id_;
    Decoder decoder_;
    mutable std::optional<QImage> image_;
};

}  // namespace swf
