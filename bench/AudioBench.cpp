// Sound benchmarks: the share of one core that decoding and mixing eight MP3 event sounds take
// at real time, and how soon a streamed MP3 soundtrack gives its first samples.
//   build/bench/rv_bench --benchmark_filter=Sound
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "SoundEncoders.h"
#include "SwfWriter.h"
#include "swf/audio/Mixer.h"
#include "swf/movie/Movie.h"

namespace {

using namespace rv::swfwriter;
namespace audio = swf::audio;

constexpr int kVoices = 8;
constexpr double kSeconds = 10;

Samples chord(double seconds, double base) {
    Samples samples;
    for (int i = 0; i < static_cast<int>(44100 * seconds); ++i) {
        const double t = i / 44100.0;
        const double v =
            0.2 * std::sin(2 * std::numbers::pi * base * t) + 0.1 * std::sin(2 * std::numbers::pi * base * 1.5 * t);
        samples.insert(samples.end(), {static_cast<int16_t>(v * 32767), static_cast<int16_t>(v * 30000)});
    }
    return samples;
}

std::shared_ptr<const swf::Movie> load(const Tags& tags, const MovieHeader& header = {}) {
    const QByteArray bytes = writeSwf(header, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return movie ? *movie : nullptr;
}

// Eight different 44,100 Hz stereo MP3 sounds at 128 kbit/s, as music in movies often is.
std::shared_ptr<const swf::Movie> eightSounds() {
    Tags tags;
    for (int v = 0; v < kVoices; ++v) {
        const EncodedSound mp3 = encodeWithLibrary("libmp3lame", chord(kSeconds, 220 + 55 * v), 44100, 2, 128000);
        tags.defineSound(static_cast<uint16_t>(v + 1), {SoundCodec::Mp3, SoundFormat::Rate44k, true, true},
                         static_cast<uint32_t>(44100 * kSeconds), mp3.joined());
    }
    tags.showFrame();
    return load(tags);
}

std::shared_ptr<const swf::Sound> soundOf(const std::shared_ptr<const swf::Movie>& movie, std::uint16_t id) {
    return {movie, &std::get<swf::Sound>(*movie->character(id))};
}

void SoundEightMp3EventSounds(benchmark::State& state) {
    static const auto movie = eightSounds();
    std::vector<std::int16_t> device(1024 * 2);
    double busy = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        audio::Mixer mixer;
        for (int v = 0; v < kVoices; ++v) mixer.startEventSound(soundOf(movie, static_cast<std::uint16_t>(v + 1)), {});
        // Pulled as a sound device pulls: 1,024 frames at a time.
        for (int done = 0; done < 44100 * kSeconds; done += 1024) mixer.render(device);
        benchmark::DoNotOptimize(device.data());
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Seconds of work per second of sound: the share of one core playing them takes.
    state.counters["core_percent"] = 100 * busy / (kSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(SoundEightMp3EventSounds)->Unit(benchmark::kMillisecond)->MinTime(2);

// A minute-long 44,100 Hz stereo MP3 soundtrack at 12 frames per second.
std::shared_ptr<const swf::Movie> mp3Soundtrack() {
    const EncodedSound mp3 = encodeWithLibrary("libmp3lame", chord(60, 330), 44100, 2, 128000);
    StreamHead head;
    head.stream = {SoundCodec::Mp3, SoundFormat::Rate44k, true, true};
    head.samplesPerFrame = 3675;
    Tags tags;
    tags.soundStreamHead(head);
    for (const Mp3Block& block : mp3StreamBlocks(mp3, 44100, 12, 720))
        tags.mp3StreamBlock(block.sampleCount, block.seekSamples, block.frames).showFrame();
    MovieHeader header;
    header.frameRate = 12;
    return load(tags, header);
}

// From play to the first device buffer of sound: the latency a user could hear at start.
void SoundStreamFirstBuffer(benchmark::State& state) {
    static const auto movie = mp3Soundtrack();
    const auto track =
        audio::StreamTrack::fromTimeline(std::shared_ptr<const swf::Timeline>(movie, &movie->timeline), 12);
    std::vector<std::int16_t> device(1024 * 2);
    for (auto _ : state) {
        audio::Mixer mixer;
        mixer.startStream(track, 360);
        mixer.render(device);
        benchmark::DoNotOptimize(device.data());
    }
}
BENCHMARK(SoundStreamFirstBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
