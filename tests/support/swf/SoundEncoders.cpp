#include "SoundEncoders.h"

#include "BitWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

namespace rv::swfwriter {
namespace {

// The format's ADPCM: IMA steps, with a step-index change per code for each code size.
constexpr std::array<int, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

const std::vector<int>& indexChanges(int bits) {
    static const std::vector<int> tables[] = {
        {-1, 2},
        {-1, -1, 2, 4},
        {-1, -1, -1, -1, 2, 4, 6, 8},
        {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16},
    };
    return tables[bits - 2];
}

struct AdpcmChannel {
    int predictor = 0;
    int index = 0;

    // The decoder's step for one code: the magnitude bits add halving steps, plus half the last.
    AdpcmChannel after(int code, int bits) const {
        int step = kSteps[static_cast<std::size_t>(index)];
        int difference = 0;
        for (int bit = 1 << (bits - 2); bit > 0; bit >>= 1) {
            if (code & bit) difference += step;
            step >>= 1;
        }
        difference += step;
        const int sign = 1 << (bits - 1);
        AdpcmChannel next;
        next.predictor = std::clamp(predictor + ((code & sign) ? -difference : difference), -32768, 32767);
        next.index = std::clamp(index + indexChanges(bits)[static_cast<std::size_t>(code & (sign - 1))], 0, 88);
        return next;
    }
};

AVSampleFormat pickFormat(const AVCodec* codec) {
    if (!codec->sample_fmts) return AV_SAMPLE_FMT_S16;
    for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_FLT || *f == AV_SAMPLE_FMT_FLTP)
            return *f;
    return AV_SAMPLE_FMT_NONE;
}

// Copies `count` frames from `samples` at `offset` into the frame's layout, zero past the end.
void fillFrame(AVFrame* frame, const Samples& samples, std::size_t offset, int channels) {
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const bool planar = av_sample_fmt_is_planar(format);
    const bool isFloat = format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP;
    for (int i = 0; i < frame->nb_samples; ++i) {
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = (offset + static_cast<std::size_t>(i)) * channels + c;
            const int16_t value = at < samples.size() ? samples[at] : 0;
            const int plane = planar ? c : 0;
            const int slot = planar ? i : i * channels + c;
            if (isFloat) {
                reinterpret_cast<float*>(frame->extended_data[plane])[slot] = value / 32768.0f;
            } else {
                reinterpret_cast<int16_t*>(frame->extended_data[plane])[slot] = value;
            }
        }
    }
}

void collectPackets(AVCodecContext* context, AVPacket* packet, EncodedSound& out) {
    while (avcodec_receive_packet(context, packet) >= 0) {
        out.packets.emplace_back(reinterpret_cast<const char*>(packet->data), packet->size);
        out.packetSamples.push_back(packet->duration > 0 ? static_cast<int>(packet->duration) : context->frame_size);
        av_packet_unref(packet);
    }
}

}  // namespace

QByteArray pcm16(const Samples& samples, bool bigEndian) {
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(samples.size() * 2));
    for (int16_t s : samples) {
        const auto low = static_cast<char>(s & 0xFF), high = static_cast<char>((s >> 8) & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

QByteArray pcm8(const Samples& samples) {
    QByteArray bytes;
    for (int16_t s : samples) bytes.append(static_cast<char>((s >> 8) + 128));
    return bytes;
}

AdpcmSound encodeAdpcm(const Samples& samples, bool stereo, int bits) {
    bits = std::clamp(bits, 2, 5);
    const int channels = stereo ? 2 : 1;
    const std::size_t frames = samples.size() / channels;
    BitWriter out;
    out.writeUB(2, static_cast<uint32_t>(bits - 2));
    AdpcmSound sound;
    std::array<AdpcmChannel, 2> state{};
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const int wanted = samples[i * channels + c];
            AdpcmChannel& channel = state[static_cast<std::size_t>(c)];
            if (i % 4096 == 0) {
                // A block starts with its first sample as it is and the step index carried over.
                channel.predictor = wanted;
                out.writeSB(16, wanted);
                out.writeUB(6, static_cast<uint32_t>(channel.index));
            } else {
                int best = 0;
                int bestError = std::numeric_limits<int>::max();
                for (int code = 0; code < (1 << bits); ++code) {
                    const int error = std::abs(channel.after(code, bits).predictor - wanted);
                    if (error < bestError) bestError = error, best = code;
                }
                channel = channel.after(best, bits);
                out.writeUB(bits, static_cast<uint32_t>(best));
            }
            sound.decoded.push_back(static_cast<int16_t>(channel.predictor));
        }
    }
    sound.data = out.bytes();
    return sound;
}

QByteArray EncodedSound::joined() const {
    QByteArray all;
    for (const QByteArray& packet : packets) all.append(packet);
    return all;
}

EncodedSound encodeWithLibrary(const char* encoder, const Samples& samples, int rate, int channels, int bitRate,
                               const char* options) {
    av_log_set_level(AV_LOG_QUIET);
    EncodedSound out;
    out.channels = channels;
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec || pickFormat(codec) == AV_SAMPLE_FMT_NONE) return out;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->sample_rate = rate;
    context->sample_fmt = pickFormat(codec);
    av_channel_layout_default(&context->ch_layout, channels);
    context->time_base = {1, rate};
    if (bitRate > 0) context->bit_rate = bitRate;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVDictionary* settings = nullptr;
    av_dict_parse_string(&settings, options, "=", ":", 0);
    const bool opened = avcodec_open2(context, codec, &settings) >= 0;
    av_dict_free(&settings);
    if (opened) {
        const int frameSize = context->frame_size > 0 ? context->frame_size : 1024;
        const std::size_t total = samples.size() / static_cast<std::size_t>(channels);
        for (std::size_t at = 0; at < total; at += static_cast<std::size_t>(frameSize)) {
            frame->nb_samples = frameSize;
            frame->format = context->sample_fmt;
            frame->sample_rate = rate;
            av_channel_layout_copy(&frame->ch_layout, &context->ch_layout);
            if (av_frame_get_buffer(frame, 0) < 0) break;
            fillFrame(frame, samples, at, channels);
            frame->pts = static_cast<int64_t>(at);
            if (avcodec_send_frame(context, frame) < 0) break;
            av_frame_unref(frame);
            collectPackets(context, packet, out);
        }
        avcodec_send_frame(context, nullptr);
        collectPackets(context, packet, out);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return out;
}

std::vector<Mp3Block> mp3StreamBlocks(const EncodedSound& mp3, int rate, double frameRate, int frameCount) {
    std::vector<Mp3Block> blocks(static_cast<std::size_t>(frameCount));
    std::size_t next = 0;
    int64_t nextStart = 0;  // the first sample of MP3 frame `next`
    for (int f = 0; f < frameCount; ++f) {
        Mp3Block& block = blocks[static_cast<std::size_t>(f)];
        const auto frameStart = static_cast<int64_t>(std::llround(f * rate / frameRate));
        const auto frameEnd = static_cast<int64_t>(std::llround((f + 1) * rate / frameRate));
        if (next < mp3.packets.size() && nextStart < frameEnd)
            block.seekSamples = static_cast<int16_t>(frameStart - nextStart);
        while (next < mp3.packets.size() && nextStart < frameEnd) {
            block.frames.append(mp3.packets[next]);
            block.sampleCount = static_cast<uint16_t>(block.sampleCount + mp3.packetSamples[next]);
            nextStart += mp3.packetSamples[next];
            ++next;
        }
    }
    return blocks;
}

}  // namespace rv::swfwriter
