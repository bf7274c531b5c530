// A timeline's streamed soundtrack keeps each frame's sound at that frame's time, from whatever
// frame it starts, across missing blocks and over minutes.
#include "../WrittenMovie.h"
#include "AudioTestSupport.h"
#include "swf/audio/AudioFormat.h"

#include <cmath>
#include <set>

namespace {

using namespace testing_audio;
using swf::audio::Mixer;
using swf::audio::samplesBeforeFrame;
using testing_swf::loadWritten;

constexpr double kFps = 12;

int16_t levelOf(int frame) { return static_cast<int16_t>((frame % 40 + 1) * 700); }

// An 11,025 Hz uncompressed stream whose frame f holds the constant levelOf(f); frames in
// `missing` have no block. The blocks of `stretch` frames hold that many frames' worth each.
std::shared_ptr<const swf::Movie> levelStream(int frames, std::set<int> missing = {}, int stretch = 1) {
    w::StreamHead head;
    head.stream = {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate11k, true, false};
    head.samplesPerFrame = 919;
    w::Tags tags;
    tags.soundStreamHead(head);
    for (int f = 0; f < frames; ++f) {
        const auto count =
            static_cast<int>(std::llround((f + 1) * stretch * 11025 / kFps) - std::llround(f * stretch * 11025 / kFps));
        if (!missing.contains(f))
            tags.soundStreamBlock(w::pcm16(w::Samples(static_cast<std::size_t>(count), levelOf(f))));
        tags.showFrame();
    }
    w::MovieHeader header;
    header.frameRate = kFps;
    return loadWritten(tags, header);
}

std::shared_ptr<const swf::audio::StreamTrack> trackOf(const std::shared_ptr<const swf::Movie>& movie) {
    return swf::audio::StreamTrack::fromTimeline(std::shared_ptr<const swf::Timeline>(movie, &movie->timeline),
                                                 movie->header.frameRate);
}

// Renders frame by frame as the player will, noting the stream's frame at the start of each.
struct FrameRun {
    std::vector<float> mix;
    std::vector<std::optional<int>> streamFrames;
};
FrameRun runFrames(Mixer& mixer, Mixer::Handle stream, int frames) {
    FrameRun run;
    for (int f = 0; f < frames; ++f) {
        run.streamFrames.push_back(mixer.streamFrame(stream));
        const auto piece = renderFrames(
            mixer, static_cast<std::size_t>(samplesBeforeFrame(f + 1, kFps) - samplesBeforeFrame(f, kFps)));
        run.mix.insert(run.mix.end(), piece.begin(), piece.end());
    }
    return run;
}

float middleOfFrame(const std::vector<float>& mix, int frame) {
    const auto middle = (samplesBeforeFrame(frame, kFps) + samplesBeforeFrame(frame + 1, kFps)) / 2;
    return mix.at(static_cast<std::size_t>(middle) * 2);
}

TEST(StreamSound, EachFramesSoundPlaysInItsFrameForAMinute) {
    const auto movie = levelStream(720);
    Mixer mixer;
    const auto stream = mixer.startStream(trackOf(movie), 0);
    ASSERT_NE(stream, 0u);
    const FrameRun run = runFrames(mixer, stream, 720);
    for (int f = 0; f < 720; ++f) {
        ASSERT_EQ(run.streamFrames[static_cast<std::size_t>(f)], f);
        ASSERT_NEAR(middleOfFrame(run.mix, f), levelOf(f) / 32768.0f, 1e-3f) << "frame " << f;
    }
}

TEST(StreamSound, StartingAtALaterFrameBeginsWithThatFramesSound) {
    const auto movie = levelStream(100);
    Mixer mixer;
    const auto stream = mixer.startStream(trackOf(movie), 57);
    const FrameRun run = runFrames(mixer, stream, 10);
    for (int f = 0; f < 10; ++f) {
        EXPECT_EQ(run.streamFrames[static_cast<std::size_t>(f)], 57 + f);
        EXPECT_NEAR(middleOfFrame(run.mix, f), levelOf(57 + f) / 32768.0f, 1e-3f) << "frame " << 57 + f;
    }
}

TEST(StreamSound, FramesWithoutABlockAreSilentAndTheRestKeepsTime) {
    const auto movie = levelStream(40, {0, 10, 11, 12, 25});
    Mixer mixer;
    const auto stream = mixer.startStream(trackOf(movie), 0);
    const FrameRun run = runFrames(mixer, stream, 40);
    for (int f = 0; f < 40; ++f) {
        const bool silent = f == 0 || (f >= 10 && f <= 12) || f == 25;
        EXPECT_NEAR(middleOfFrame(run.mix, f), silent ? 0.0f : levelOf(f) / 32768.0f, 1e-3f) << "frame " << f;
    }
}

TEST(StreamSound, AStreamLongerThanItsFramesPlaysOutThenEnds) {
    const auto movie = levelStream(10, {}, 2);  // 20 frames of sound in 10 frames
    Mixer mixer;
    const auto stream = mixer.startStream(trackOf(movie), 0);
    const FrameRun run = runFrames(mixer, stream, 25);
    EXPECT_EQ(run.streamFrames[19], 19);
    EXPECT_NEAR(middleOfFrame(run.mix, 19), levelOf(9) / 32768.0f, 1e-3f);
    EXPECT_FALSE(run.streamFrames[21]);
    EXPECT_FALSE(mixer.streamFrame(stream));
    EXPECT_EQ(middleOfFrame(run.mix, 22), 0.0f);
}

TEST(StreamSound, ANewStreamOfTheSameOwnerReplacesTheOld) {
    const auto movie = levelStream(50);
    Mixer mixer;
    const auto first = mixer.startStream(trackOf(movie), 0, 3);
    renderFrames(mixer, 10000);
    const auto second = mixer.startStream(trackOf(movie), 30, 3);
    EXPECT_FALSE(mixer.streamFrame(first));
    EXPECT_EQ(mixer.streamFrame(second), 30);
    const auto mix = renderFrames(mixer, 2000);
    EXPECT_NEAR(mix.at(2000), levelOf(30) / 32768.0f, 1e-3f);  // alone, not summed with the old one
}

TEST(StreamSound, TimelinesWithoutBlocksHaveNoTrack) {
    w::StreamHead head;
    w::Tags headOnly;
    headOnly.soundStreamHead(head).showFrame();
    w::Tags blockOnly;
    blockOnly.soundStreamBlock(QByteArray(100, 0)).showFrame();
    for (const w::Tags* tags : {&headOnly, &blockOnly}) EXPECT_FALSE(trackOf(loadWritten(*tags)));
}

// One second of a 22,050 Hz tone burst every second: where the bursts come out shows whether the
// MP3 blocks' seek fields and sample counts keep the sound on its frames.
struct Mp3Stream {
    std::shared_ptr<const swf::Movie> movie;
};
Mp3Stream burstStream(int seconds) {
    const int rate = 22050;
    w::Samples samples(static_cast<std::size_t>(rate * seconds), 0);
    for (int s = 0; s < seconds; ++s)
        for (int i = 0; i < rate / 10; ++i)
            samples[static_cast<std::size_t>(s * rate + i)] = static_cast<int16_t>(12000 * std::sin(i * 0.125));
    const w::EncodedSound mp3 = w::encodeWithLibrary("libmp3lame", samples, rate, 1, 48000);
    const int frames = static_cast<int>(seconds * kFps);
    const auto blocks = w::mp3StreamBlocks(mp3, rate, kFps, frames);
    w::StreamHead head;
    head.stream = {w::SoundCodec::Mp3, w::SoundFormat::Rate22k, true, false};
    head.samplesPerFrame = static_cast<uint16_t>(rate / kFps);
    head.latencySeek = 0;
    w::Tags tags;
    tags.soundStreamHead(head);
    for (const w::Mp3Block& block : blocks)
        tags.mp3StreamBlock(block.sampleCount, block.seekSamples, block.frames).showFrame();
    w::MovieHeader header;
    header.frameRate = kFps;
    return {loadWritten(tags, header)};
}

// Output samples where a burst begins after at least a tenth of a second of quiet.
std::vector<std::int64_t> burstStarts(const std::vector<float>& mix) {
    std::vector<std::int64_t> starts;
    std::int64_t quiet = 44100;
    for (std::size_t i = 0; i < mix.size() / 2; ++i) {
        if (std::abs(mix[2 * i]) > 0.1f) {
            if (quiet > 4410) starts.push_back(static_cast<std::int64_t>(i));
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return starts;
}

TEST(StreamSound, Mp3StreamStaysWithinAFrameOfItsFramesForAMinute) {
    const Mp3Stream stream = burstStream(60);
    ASSERT_TRUE(stream.movie);
    Mixer mixer;
    const auto handle = mixer.startStream(trackOf(stream.movie), 0);
    const FrameRun run = runFrames(mixer, handle, 60 * 12);
    const auto starts = burstStarts(run.mix);
    ASSERT_EQ(starts.size(), 60u);
    const std::int64_t frame = samplesBeforeFrame(1, kFps);
    for (std::size_t s = 0; s < starts.size(); ++s)
        EXPECT_LT(std::abs(starts[s] - std::int64_t(s) * 44100), frame) << s;
    EXPECT_LT(std::abs((starts.back() - 59 * 44100) - starts.front()), 64);  // no drift
}

TEST(StreamSound, Mp3StreamStartedMidwayFindsItsPlaceThroughTheSeekField) {
    const Mp3Stream stream = burstStream(8);
    Mixer whole;
    const auto fromStart = burstStarts(runFrames(whole, whole.startStream(trackOf(stream.movie), 0), 8 * 12).mix);
    ASSERT_EQ(fromStart.size(), 8u);
    // A quarter second before second 5: the block there starts up to an MP3 frame earlier.
    const int startFrame = 5 * 12 - 3;
    Mixer mixer;
    const auto starts = burstStarts(runFrames(mixer, mixer.startStream(trackOf(stream.movie), startFrame), 24).mix);
    ASSERT_EQ(starts.size(), 2u);
    const std::int64_t offset = samplesBeforeFrame(startFrame, kFps);
    EXPECT_NEAR(starts[0], fromStart[5] - offset, 16);
    EXPECT_NEAR(starts[1], fromStart[6] - offset, 16);
}

}  // namespace
