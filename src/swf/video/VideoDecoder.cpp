/*
 * Maps the stream's codec byte to a libavcodec decoder, feeds it coded frames as packets, and
 * turns each frame it returns into a QImage. `picture()` tracks the last frame number sent in
 * `decodedUpTo_`. When a request lies behind that number, or a key frame lies ahead of it,
 * `restartFrom()` flushes the decoder and moves the position to just before that key frame. Every
 * stored frame up to the requested number is then decoded in order. Key frames are found from
 * headers by `isKeyFrame` or remembered in `keyFrames_` once the decoder reports an intra picture;
 * `Codec` owns and frees the library objects.
 */
#include "swf/video/VideoDecoder.h"

#include "swf/io/CodecLibrary.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixfmt.h>
}

namespace swf::video {
namespace {

// A byte outside the enumeration falls through to AV_CODEC_ID_NONE, for which
// `avcodec_find_decoder` finds nothing, so `create` returns null.
AVCodecID codecIdOf(std::uint8_t codec) {
    switch (static_cast<VideoCodec>(codec)) {
        case VideoCodec::SorensonH263: return AV_CODEC_ID_FLV1;
        case VideoCodec::ScreenVideo: return AV_CODEC_ID_FLASHSV;
        case VideoCodec::Vp6: return AV_CODEC_ID_VP6F;
        case VideoCodec::Vp6Alpha: return AV_CODEC_ID_VP6A;
        case VideoCodec::ScreenVideo2: return AV_CODEC_ID_FLASHSV2;
        case VideoCodec::H264: return AV_CODEC_ID_H264;
    }
    return AV_CODEC_ID_NONE;
}

// Saturates to a byte: -20 gives 0, 300 gives 255.
std::uint8_t clamped(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// Packed BGR24 has three bytes per pixel with blue first, so pixel x's red is at 3x+2; rows step
// by linesize[0], which may be more than three times the width.
QImage bgrToImage(const AVFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* in = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < frame.width; ++x) out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
    }
    return image;
}

// A null image for an empty frame or for any format other than the three planar 4:2:0 ones and
// BGR24; `decode` then keeps the previous picture.
QImage imageOf(const AVFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return {};
    switch (frame.format) {
        case AV_PIX_FMT_YUV420P:
        case AV_PIX_FMT_YUVJ420P:
        case AV_PIX_FMT_YUVA420P: {
            const std::uint8_t* planes[4] = {frame.data[0], frame.data[1], frame.data[2], frame.data[3]};
            const int strides[4] = {frame.linesize[0], frame.linesize[1], frame.linesize[2], frame.linesize[3]};
            return yuvToImage(planes, strides, frame.width, frame.height, frame.format == AV_PIX_FMT_YUVA420P);
        }
        case AV_PIX_FMT_BGR24: return bgrToImage(frame);
        default: return {};
    }
}

}  // namespace

bool isKeyFrame(std::uint8_t codec, std::span<const std::uint8_t> data) {
    switch (static_cast<VideoCodec>(codec)) {
        case VideoCodec::SorensonH263: {
            // Start code (17 bits), version (5), temporal reference (8), picture size (3), a size
            // of its own for sizes 0 and 1 (2 x 8 or 2 x 16 bits), then the picture type: 0 is intra.
            const auto bits = [&](int from, int count) {
                // Reads `count` bits from bit `from`, most significant first, and gives -1 as soon
                // as a bit lies past the data.
                int value = 0;
                for (int i = from; i < from + count; ++i) {
                    const std::size_t byte = static_cast<std::size_t>(i / 8);
                    if (byte >= data.size()) return -1;
                    value = (value << 1) | ((data[byte] >> (7 - i % 8)) & 1);
                }
                return value;
            };
            // Needs 33 bits; a shorter frame gives -1, which the size check below rejects.
            const int size = bits(30, 3);
            // Size 0 puts the type at bit 49, size 1 at bit 65, any other size at bit 33.
            const int typeAt = 33 + (size == 0 ? 16 : size == 1 ? 32 : 0);
            return bits(0, 17) == 1 && size >= 0 && bits(typeAt, 2) == 0;
        }
        // The first bit of a VP6 frame is 0 for a key frame; with alpha, 3 bytes of offset come first.
        case VideoCodec::Vp6: return !data.empty() && !(data[0] & 0x80);
        // The fourth byte must exist before its top bit is read.
        case VideoCodec::Vp6Alpha: return data.size() > 3 && !(data[3] & 0x80);
        default: return false;
    }
}

// Chroma rows are indexed by y / 2 and columns by x / 2, so rows 4 and 5 share chroma row 2.
QImage yuvToImage(const std::uint8_t* const planes[4], const int strides[4], int width, int height, bool alpha) {
    QImage image(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* luma = planes[0] + static_cast<std::ptrdiff_t>(y) * strides[0];
        const std::uint8_t* u = planes[1] + static_cast<std::ptrdiff_t>(y / 2) * strides[1];
        const std::uint8_t* v = planes[2] + static_cast<std::ptrdiff_t>(y / 2) * strides[2];
        // Null without alpha, which also picks RGB32 output and keeps colours unpremultiplied.
        const std::uint8_t* a = alpha ? planes[3] + static_cast<std::ptrdiff_t>(y) * strides[3] : nullptr;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The standard's coefficients in 16.16 fixed point; each chroma sample serves a 2x2 block.
            const int c = 76309 * (luma[x] - 16), d = u[x / 2] - 128, e = v[x / 2] - 128;
            // Adding 32768 rounds to nearest before the 16 fraction bits are shifted off;
            // `clamped` saturates results outside 0 to 255.
            const QRgb rgb = qRgb(clamped((c + 104597 * e + 32768) >> 16),
                                  clamped((c - 25675 * d - 53279 * e + 32768) >> 16),
                                  clamped((c + 132201 * d + 32768) >> 16));
            // The colour is premultiplied by its opacity to match Format_ARGB32_Premultiplied.
            out[x] = a ? qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), a[x])) : rgb;
        }
    }
    return image;
}

// Owns the context, packet and frame; when `create` returns early, the destructor frees whatever
// was allocated.
struct VideoDecoder::Codec {
    AVCodecContext* context = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    ~Codec() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }
};

// Each failing step returns null, and `parts` frees what was made so far.
std::unique_ptr<VideoDecoder> VideoDecoder::create(const VideoStream& stream) {
    quietCodecLibrary();
    const AVCodec* codec = avcodec_find_decoder(codecIdOf(stream.codec));
    if (!codec) return nullptr;
    auto parts = std::make_unique<Codec>();
    parts->context = avcodec_alloc_context3(codec);
    if (!parts->context) return nullptr;
    // The stream's declared size is set before the codec is opened.
    parts->context->width = stream.width;
    parts->context->height = stream.height;
    // The floating-point inverse transform rounds as the player's decoder does.
    parts->context->idct_algo = FF_IDCT_FAAN;
    if (avcodec_open2(parts->context, codec, nullptr) < 0) return nullptr;
    parts->packet = av_packet_alloc();
    parts->frame = av_frame_alloc();
    if (!parts->packet || !parts->frame) return nullptr;
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(stream, std::move(parts)));
}

VideoDecoder::VideoDecoder(const VideoStream& stream, std::unique_ptr<Codec> codec)
    : stream_(stream), codec_(std::move(codec)) {}

VideoDecoder::~VideoDecoder() = default;

// Say 10 frames have been decoded and 5 is asked for: a key frame at 3 sets the position to 2,
// then frames 3, 4 and 5 are decoded. Asking for 40 with a key frame at 30 restarts at 30 rather
// than decoding 11 to 29.
const QImage& VideoDecoder::picture(std::uint16_t number) {
    // Asking again for the same number decodes nothing.
    if (number == decodedUpTo_) return picture_;
    // Going back, decoding starts again at the last key frame before; going forward, it skips
    // to one that lies ahead instead of decoding every frame up to it.
    if (number < decodedUpTo_)
        restartFrom(keyFrameBefore(number, -1));
    else if (const auto key = keyFrameBefore(number, decodedUpTo_ + 1))
        restartFrom(key);
    // `frames` is ordered by number; upper_bound of the last number sent gives the first frame not
    // yet decoded.
    auto it = decodedUpTo_ < 0 ? stream_.frames.begin()
                               : stream_.frames.upper_bound(static_cast<std::uint16_t>(decodedUpTo_));
    for (; it != stream_.frames.end() && it->first <= number; ++it) decode(it->first, it->second);
    // Set to the requested number even when no stored frame has it, so a gap shows the last
    // decoded picture.
    decodedUpTo_ = number;
    return picture_;
}

// Walks backwards from the last frame at or before `number` and stops below `floor`; -1 searches
// the whole stream.
std::optional<std::uint16_t> VideoDecoder::keyFrameBefore(std::uint16_t number, int floor) const {
    for (auto it = stream_.frames.upper_bound(number); it != stream_.frames.begin();) {
        --it;
        if (static_cast<int>(it->first) < floor) break;
        if (keyFrames_.contains(it->first) || isKeyFrame(stream_.codec, it->second.bytes())) return it->first;
    }
    return std::nullopt;
}

// Decoding starts again at `key`, or at the stream's first frame.
void VideoDecoder::restartFrom(std::optional<std::uint16_t> key) {
    // Flushing drops the pictures the decoder holds, and clearing `picture_` leaves the picture
    // null until the key frame decodes.
    avcodec_flush_buffers(codec_->context);
    picture_ = QImage();
    // One before the key, so that `picture()` starts with the key itself; without one, -1 starts
    // at the first frame.
    decodedUpTo_ = key ? static_cast<int>(*key) - 1 : -1;
}

void VideoDecoder::decode(std::uint16_t number, const SharedSpan& data) {
    const auto bytes = data.bytes();
    AVPacket* packet = codec_->packet;
    // Empty frames are skipped, and the bound keeps the size plus the library's padding within
    // int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE)) return;
    // av_new_packet allocates the payload with its padding.
    if (av_new_packet(packet, static_cast<int>(bytes.size())) < 0) return;
    std::memcpy(packet->data, bytes.data(), bytes.size());
    const int sent = avcodec_send_packet(codec_->context, packet);
    // The packet is unreferenced right after sending, so the next frame can reuse it.
    av_packet_unref(packet);
    // A frame the decoder rejects is broken data: the last good picture stays.
    if (sent < 0) return;
    // One packet may yield none, one or several frames.
    while (avcodec_receive_frame(codec_->context, codec_->frame) >= 0) {
        // Remembers intra pictures for codecs whose header `isKeyFrame` cannot read, such as H.264
        // and Screen Video.
        if (codec_->frame->pict_type == AV_PICTURE_TYPE_I) keyFrames_.insert(number);
        if (QImage image = imageOf(*codec_->frame); !image.isNull()) picture_ = std::move(image);
        av_frame_unref(codec_->frame);
    }
}

}  // namespace swf::video
