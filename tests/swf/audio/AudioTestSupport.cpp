#include "AudioTestSupport.h"

#include "swf/audio/AudioFormat.h"
#include "swf/audio/EventVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

namespace testing_audio {

w::Samples tone(int rate, double seconds, double frequency, double amplitude, bool stereo) {
    const auto frames = static_cast<std::size_t>(rate * seconds);
    w::Samples samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        samples.push_back(
            static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * frequency * t))));
        if (stereo)
            samples.push_back(static_cast<int16_t>(
                std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * frequency / 3 * t))));
    }
    return samples;
}

std::vector<float> channel(const std::vector<float>& interleaved, int channels, int which) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(which); i < interleaved.size();
         i += static_cast<std::size_t>(channels))
        out.push_back(interleaved[i]);
    return out;
}

std::vector<float> channel(const w::Samples& interleaved, int channels, int which) {
    std::vector<float> asFloat(interleaved.begin(), interleaved.end());
    for (float& v : asFloat) v /= 32768.0f;
    return channel(asFloat, channels, which);
}

std::vector<float> libraryDecode(const char* decoder, const w::EncodedSound& sound, int rate) {
    std::vector<float> out;
    const AVCodec* codec = avcodec_find_decoder_by_name(decoder);
    if (!codec) return out;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->sample_rate = rate;
    av_channel_layout_default(&context->ch_layout, sound.channels);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto drain = [&] {
        while (avcodec_receive_frame(context, frame) >= 0) {
            const auto format = static_cast<AVSampleFormat>(frame->format);
            const int channels = frame->ch_layout.nb_channels;
            for (int i = 0; i < frame->nb_samples; ++i) {
                for (int c = 0; c < channels; ++c) {
                    const bool planar = av_sample_fmt_is_planar(format);
                    const int plane = planar ? c : 0;
                    const int slot = planar ? i : i * channels + c;
                    const uint8_t* data = frame->extended_data[plane];
                    switch (format) {
                        case AV_SAMPLE_FMT_FLT:
                        case AV_SAMPLE_FMT_FLTP: out.push_back(reinterpret_cast<const float*>(data)[slot]); break;
                        case AV_SAMPLE_FMT_S16:
                        case AV_SAMPLE_FMT_S16P:
                            out.push_back(reinterpret_cast<const int16_t*>(data)[slot] / 32768.0f);
                            break;
                        default: break;
                    }
                }
            }
        }
    };
    if (avcodec_open2(context, codec, nullptr) >= 0) {
        for (const QByteArray& bytes : sound.packets) {
            av_new_packet(packet, static_cast<int>(bytes.size()));
            std::memcpy(packet->data, bytes.constData(), static_cast<std::size_t>(bytes.size()));
            avcodec_send_packet(context, packet);
            av_packet_unref(packet);
            drain();
        }
        avcodec_send_packet(context, nullptr);
        drain();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return out;
}

double alignedSnr(const std::vector<float>& reference, int rate, const std::vector<float>& ours, int maxLag) {
    const double ratio = static_cast<double>(swf::audio::kOutputRate) / rate;
    const std::size_t first = reference.size() / 10, last = reference.size() - reference.size() / 10;
    auto oursAt = [&](double t) -> double {
        if (t < 0) return 0;
        const auto i = static_cast<std::size_t>(t);
        if (i + 1 >= ours.size()) return 0;
        const double f = t - static_cast<double>(i);
        return ours[i] * (1 - f) + ours[i + 1] * f;
    };
    double signal = 0;
    for (std::size_t i = first; i < last; ++i) signal += double(reference[i]) * reference[i];
    // Coarse steps find the neighbourhood of the best lag; single samples then pin it down.
    auto noiseAt = [&](int lag) {
        double noise = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double d = reference[i] - oursAt(static_cast<double>(i) * ratio + lag);
            noise += d * d;
        }
        return noise;
    };
    int best = 0;
    double bestNoise = noiseAt(0);
    for (int lag = -maxLag; lag <= maxLag; lag += 8)
        if (const double n = noiseAt(lag); n < bestNoise) bestNoise = n, best = lag;
    for (int lag = best - 8; lag <= best + 8; ++lag)
        if (const double n = noiseAt(lag); n < bestNoise) bestNoise = n, best = lag;
    return 10 * std::log10(signal / std::max(bestNoise, 1e-12));
}

std::shared_ptr<const swf::Sound> soundOf(std::shared_ptr<const swf::Movie> movie, std::uint16_t id) {
    const swf::Character* character = movie ? movie->character(id) : nullptr;
    const auto* sound = character ? std::get_if<swf::Sound>(character) : nullptr;
    return sound ? std::shared_ptr<const swf::Sound>(std::move(movie), sound) : nullptr;
}

std::vector<float> playEventSound(const swf::Movie& movie, std::uint16_t id, const swf::SoundInfo& info,
                                  std::size_t maxFrames) {
    const auto* sound = std::get_if<swf::Sound>(movie.character(id));
    if (!sound) return {};
    swf::audio::EventVoice voice(std::make_shared<const swf::Sound>(*sound), info);
    std::vector<float> out(maxFrames * 2);
    const std::size_t made = voice.read(out.data(), maxFrames);
    out.resize(made * 2);
    return out;
}

std::vector<float> renderFrames(swf::audio::Mixer& mixer, std::size_t frames, std::size_t block) {
    std::vector<float> out;
    std::vector<float> piece;
    for (std::size_t done = 0; done < frames; done += block) {
        piece.resize(std::min(block, frames - done) * 2);
        mixer.renderFloat(piece);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

}  // namespace testing_audio
