#include "swf/audio/SoundDecoder.h"

#include "swf/audio/AudioFormat.h"
#include "swf/audio/SpeexPackets.h"
#include "swf/io/CodecLibrary.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace swf::audio {
namespace {

// Uncompressed 16-bit sound in the "native" byte order was usually made on a little-endian
// machine, but movies made on big-endian ones exist. Read the wrong way round, sound turns into
// noise: each sample jumps far from the last. The reading that moves less is the right one.
bool looksBigEndian(std::span<const std::uint8_t> data, bool stereo) {
    const std::size_t step = stereo ? 4 : 2;
    const std::size_t count = std::min<std::size_t>(data.size() / 2, 16384);
    double littleMoves = 0, bigMoves = 0;
    for (std::size_t i = step; i + 1 < count * 2; i += 2) {
        auto little = [&](std::size_t at) { return static_cast<std::int16_t>(data[at] | (data[at + 1] << 8)); };
        auto big = [&](std::size_t at) { return static_cast<std::int16_t>((data[at] << 8) | data[at + 1]); };
        littleMoves += std::abs(little(i) - little(i - step));
        bigMoves += std::abs(big(i) - big(i - step));
    }
    return bigMoves * 4 < littleMoves;
}

struct CodecChoice {
    AVCodecID id = AV_CODEC_ID_NONE;
    int rate = 0;
    int channels = 1;
};

CodecChoice chooseCodec(const SoundEncoding& encoding, std::span<const std::uint8_t> firstData) {
    const int channels = encoding.stereo ? 2 : 1;
    switch (encoding.codec) {
        case SoundCodec::PcmNative:
        case SoundCodec::PcmLittleEndian: {
            if (!encoding.sixteenBit) return {AV_CODEC_ID_PCM_U8, encoding.rate, channels};
            const bool big = encoding.codec == SoundCodec::PcmNative && looksBigEndian(firstData, encoding.stereo);
            return {big ? AV_CODEC_ID_PCM_S16BE : AV_CODEC_ID_PCM_S16LE, encoding.rate, channels};
        }
        case SoundCodec::Adpcm: return {AV_CODEC_ID_ADPCM_SWF, encoding.rate, channels};
        case SoundCodec::Mp3: return {AV_CODEC_ID_MP3, encoding.rate, channels};
        // Nellymoser and Speex are mono whatever the channel bit says.
        case SoundCodec::Nellymoser16k: return {AV_CODEC_ID_NELLYMOSER, 16000, 1};
        case SoundCodec::Nellymoser8k: return {AV_CODEC_ID_NELLYMOSER, 8000, 1};
        case SoundCodec::Nellymoser: return {AV_CODEC_ID_NELLYMOSER, encoding.rate, 1};
        case SoundCodec::Speex: return {AV_CODEC_ID_SPEEX, 16000, 1};
    }
    return {};
}

// Speex in movies is wideband with no header packet; the library's wrapper of the reference
// decoder takes that as it comes, so it is preferred where present.
const AVCodec* findDecoder(AVCodecID id) {
    if (id == AV_CODEC_ID_SPEEX)
        if (const AVCodec* reference = avcodec_find_decoder_by_name("libspeex")) return reference;
    return avcodec_find_decoder(id);
}

}  // namespace

struct SoundDecoder::Codec {
    const AVCodec* codec = nullptr;
    CodecChoice choice;
    AVCodecContext* context = nullptr;
    AVCodecParserContext* parser = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* resampler = nullptr;
    int resamplerRate = 0, resamplerFormat = -1, resamplerChannels = 0;
    std::vector<float> scratch;

    ~Codec() {
        swr_free(&resampler);
        if (parser) av_parser_close(parser);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }

    bool open() {
        context = avcodec_alloc_context3(codec);
        if (!context) return false;
        context->sample_rate = choice.rate;
        av_channel_layout_default(&context->ch_layout, choice.channels);
        if (avcodec_open2(context, codec, nullptr) < 0) return false;
        if (choice.id == AV_CODEC_ID_MP3) parser = av_parser_init(AV_CODEC_ID_MP3);
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        return packet && frame && (choice.id != AV_CODEC_ID_MP3 || parser);
    }
};

std::unique_ptr<SoundDecoder> SoundDecoder::create(const SoundEncoding& encoding,
                                                   std::span<const std::uint8_t> firstData) {
    quietCodecLibrary();
    auto codec = std::make_unique<Codec>();
    codec->choice = chooseCodec(encoding, firstData);
    if (codec->choice.id == AV_CODEC_ID_NONE || codec->choice.rate <= 0) return nullptr;
    codec->codec = findDecoder(codec->choice.id);
    if (!codec->codec || !codec->open()) return nullptr;
    return std::unique_ptr<SoundDecoder>(new SoundDecoder(std::move(codec)));
}

SoundDecoder::SoundDecoder(std::unique_ptr<Codec> codec) : codec_(std::move(codec)) {}
SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::decode(std::span<const std::uint8_t> data, StereoSamples& out) {
    if (data.empty()) return;
    if (codec_->choice.id == AV_CODEC_ID_SPEEX) {
        for (const auto packet : speexPackets(data)) sendPacket(packet.data(), packet.size(), out);
        return;
    }
    if (!codec_->parser) {
        sendPacket(data.data(), data.size(), out);
        return;
    }
    // The parser may read a little past the end of what it is given: it gets a padded copy.
    std::vector<std::uint8_t> padded(data.begin(), data.end());
    padded.resize(data.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const std::uint8_t* at = padded.data();
    int left = static_cast<int>(data.size());
    while (left > 0) {
        std::uint8_t* frame = nullptr;
        int frameSize = 0;
        const int used = av_parser_parse2(codec_->parser, codec_->context, &frame, &frameSize, at, left, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (used < 0) break;
        at += used;
        left -= used;
        if (frameSize > 0) sendPacket(frame, static_cast<std::size_t>(frameSize), out);
        if (used == 0 && frameSize == 0) break;
    }
}

void SoundDecoder::finish(StereoSamples& out) {
    if (codec_->parser) {
        std::uint8_t* frame = nullptr;
        int frameSize = 0;
        av_parser_parse2(codec_->parser, codec_->context, &frame, &frameSize, nullptr, 0, AV_NOPTS_VALUE,
                         AV_NOPTS_VALUE, 0);
        if (frameSize > 0) sendPacket(frame, static_cast<std::size_t>(frameSize), out);
    }
    if (avcodec_send_packet(codec_->context, nullptr) >= 0) receiveFrames(out);
    if (codec_->resampler) resample(out, nullptr, 0);
    reset();
}

void SoundDecoder::reset() {
    avcodec_flush_buffers(codec_->context);
    if (codec_->parser) {
        av_parser_close(codec_->parser);
        codec_->parser = av_parser_init(AV_CODEC_ID_MP3);
    }
    swr_free(&codec_->resampler);
    codec_->resamplerFormat = -1;
}

void SoundDecoder::sendPacket(const std::uint8_t* data, std::size_t size, StereoSamples& out) {
    AVPacket* packet = codec_->packet;
    if (size > static_cast<std::size_t>(INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE)) return;
    if (av_new_packet(packet, static_cast<int>(size)) < 0) return;
    std::memcpy(packet->data, data, size);
    int sent = avcodec_send_packet(codec_->context, packet);
    if (sent == AVERROR(EAGAIN)) {
        receiveFrames(out);
        sent = avcodec_send_packet(codec_->context, packet);
    }
    av_packet_unref(packet);
    // A packet the decoder rejects is broken data: it is dropped and decoding goes on.
    receiveFrames(out);
}

void SoundDecoder::receiveFrames(StereoSamples& out) {
    AVFrame* frame = codec_->frame;
    while (avcodec_receive_frame(codec_->context, frame) >= 0) {
        const int channels = frame->ch_layout.nb_channels;
        if (frame->sample_rate > 0 && channels > 0 && frame->nb_samples > 0) {
            if (frame->sample_rate != codec_->resamplerRate || frame->format != codec_->resamplerFormat ||
                channels != codec_->resamplerChannels) {
                if (codec_->resampler) resample(out, nullptr, 0);  // the end of the old format
                swr_free(&codec_->resampler);
                AVChannelLayout outLayout;
                av_channel_layout_default(&outLayout, channels == 1 ? 1 : 2);
                if (swr_alloc_set_opts2(&codec_->resampler, &outLayout, AV_SAMPLE_FMT_FLT, kOutputRate,
                                        &frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                                        frame->sample_rate, 0, nullptr) < 0 ||
                    swr_init(codec_->resampler) < 0) {
                    swr_free(&codec_->resampler);
                }
                codec_->resamplerRate = frame->sample_rate;
                codec_->resamplerFormat = frame->format;
                codec_->resamplerChannels = channels;
            }
            if (codec_->resampler)
                resample(out, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        }
        av_frame_unref(frame);
    }
}

void SoundDecoder::resample(StereoSamples& out, const std::uint8_t** input, int frames) {
    SwrContext* resampler = codec_->resampler;
    const int outChannels = codec_->resamplerChannels == 1 ? 1 : 2;
    const int capacity = swr_get_out_samples(resampler, frames);
    if (capacity <= 0) return;
    codec_->scratch.resize(static_cast<std::size_t>(capacity) * outChannels);
    auto* target = reinterpret_cast<std::uint8_t*>(codec_->scratch.data());
    const int made = swr_convert(resampler, &target, capacity, input, frames);
    if (made <= 0) return;
    const float* samples = codec_->scratch.data();
    if (outChannels == 2) {
        out.insert(out.end(), samples, samples + static_cast<std::size_t>(made) * 2);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(made) * 2);
    for (int i = 0; i < made; ++i) out[start + 2 * i] = out[start + 2 * i + 1] = samples[i];
}

}  // namespace swf::audio
