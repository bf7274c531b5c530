// The mixer plays event sounds sample for sample: loops, in and out points, envelopes,
// no-multiple and stop, pause, transforms and the end of each voice.
#include "../WrittenMovie.h"
#include "AudioTestSupport.h"
#include "swf/audio/AudioFormat.h"
#include "swf/audio/Envelope.h"

#include <cmath>

namespace {

using namespace testing_audio;
using swf::audio::Mixer;
using testing_swf::loadWritten;

// Uncompressed 44,100 Hz sounds, so that every output sample is known.
std::shared_ptr<const swf::Sound> pcmSound(const w::Samples& samples, bool stereo = false, uint16_t id = 1) {
    w::Tags tags;
    const uint32_t frames = static_cast<uint32_t>(samples.size() / (stereo ? 2 : 1));
    tags.defineSound(id, {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate44k, true, stereo}, frames,
                     w::pcm16(samples));
    tags.showFrame();
    return soundOf(loadWritten(tags), id);
}

w::Samples ramp(int frames, int step = 16) {
    w::Samples samples;
    for (int i = 0; i < frames; ++i) samples.push_back(static_cast<int16_t>((i * step) % 30000));
    return samples;
}

w::Samples constant(int frames, int16_t value) { return w::Samples(static_cast<std::size_t>(frames), value); }

float at(const std::vector<float>& mix, std::size_t frame, int ch = 0) { return mix.at(frame * 2 + ch); }

TEST(Mixer, LoopsAndInOutPointsRepeatExactlyTheChosenSamples) {
    const w::Samples samples = ramp(1000);
    const auto sound = pcmSound(samples);
    struct Case {
        std::optional<uint32_t> in, out;
        uint16_t loops;
        std::size_t first, last;  // the stretch of the ramp each loop plays
    } cases[] = {{{}, {}, 3, 0, 1000}, {200, 700, 2, 200, 700}, {{}, 300, 0, 0, 300}, {900, {}, 4, 900, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " from " << c.first << " to " << c.last);
        swf::SoundInfo info;
        info.inPoint = c.in;
        info.outPoint = c.out;
        info.loops = c.loops;
        Mixer mixer;
        ASSERT_NE(mixer.startEventSound(sound, info), 0u);
        const auto mix = renderFrames(mixer, 5000, 333);
        const std::size_t length = c.last - c.first, plays = std::max<std::size_t>(1, c.loops);
        for (std::size_t i = 0; i < 5000; ++i) {
            const float expected = i < length * plays ? samples[c.first + i % length] / 32768.0f : 0.0f;
            ASSERT_FLOAT_EQ(at(mix, i), expected) << "frame " << i;
            ASSERT_FLOAT_EQ(at(mix, i, 1), expected) << "frame " << i;
        }
    }
}

TEST(Mixer, EnvelopeShapesEachChannelAcrossLoops) {
    const auto sound = pcmSound(constant(22050, 16384));  // 0.5, half a second
    swf::SoundInfo info;
    info.loops = 2;
    info.envelope = {{0, 0, 32768}, {44100, 32768, 0}};  // left fades in, right out, over both loops
    Mixer mixer;
    mixer.startEventSound(sound, info);
    const auto mix = renderFrames(mixer, 50000);
    for (std::size_t frame : {0u, 11025u, 22050u, 33075u, 44099u}) {
        const float t = frame / 44100.0f;
        EXPECT_NEAR(at(mix, frame, 0), 0.5f * t, 1e-4f) << frame;
        EXPECT_NEAR(at(mix, frame, 1), 0.5f * (1 - t), 1e-4f) << frame;
    }
    EXPECT_EQ(at(mix, 44100), 0.0f);
}

TEST(Mixer, EnvelopeCountsFromTheSoundsStartSoAnInPointSkipsPartOfIt) {
    const auto sound = pcmSound(constant(44100, 16384));
    swf::SoundInfo info;
    info.inPoint = 22050;
    info.envelope = {{0, 0, 0}, {44100, 32768, 32768}};
    Mixer mixer;
    mixer.startEventSound(sound, info);
    const auto mix = renderFrames(mixer, 22050);
    EXPECT_NEAR(at(mix, 0), 0.25f, 1e-4f);  // halfway up the ramp
    EXPECT_NEAR(at(mix, 11025), 0.375f, 1e-4f);
}

TEST(EnvelopeLevels, StraightLinesBetweenPointsAndFlatOutside) {
    swf::audio::Envelope envelope({{100, 0, 32768}, {300, 32768, 0}, {300, 16384, 16384}, {500, 0, 0}});
    struct Case {
        std::uint64_t position;
        float left, right;
    } cases[] = {{0, 0, 1},         {100, 0, 1},         {200, 0.5f, 0.5f}, {299, 0.995f, 0.005f},
                 {300, 0.5f, 0.5f}, {400, 0.25f, 0.25f}, {500, 0, 0},       {100000, 0, 0},
                 {50, 0, 1}};  // and back again
    for (const Case& c : cases) {
        const auto gains = envelope.at(c.position);
        EXPECT_NEAR(gains.left, c.left, 1e-3f) << c.position;
        EXPECT_NEAR(gains.right, c.right, 1e-3f) << c.position;
    }
    swf::audio::Envelope none({});
    EXPECT_EQ(none.at(77).left, 1.0f);
}

TEST(Mixer, NoMultipleAndStopActOnTheSoundNotTheCall) {
    const auto a = pcmSound(constant(44100, 1000), false, 1);
    const auto b = pcmSound(constant(44100, 2000), false, 2);
    Mixer mixer;
    const auto first = mixer.startEventSound(a, {});
    ASSERT_NE(first, 0u);
    swf::SoundInfo once;
    once.noMultiple = true;
    EXPECT_EQ(mixer.startEventSound(a, once), 0u);
    const auto other = mixer.startEventSound(b, once);
    EXPECT_NE(other, 0u);
    const auto second = mixer.startEventSound(a, {});  // without the flag a second voice starts
    EXPECT_NE(second, 0u);

    swf::SoundInfo stop;
    stop.stop = true;
    EXPECT_EQ(mixer.startEventSound(a, stop), 0u);
    EXPECT_FALSE(mixer.isPlaying(first));
    EXPECT_FALSE(mixer.isPlaying(second));
    EXPECT_FALSE(mixer.isPlaying(a.get()));
    EXPECT_TRUE(mixer.isPlaying(other));
    const auto mix = renderFrames(mixer, 100);
    EXPECT_FLOAT_EQ(at(mix, 50), 2000 / 32768.0f);
}

TEST(Mixer, PauseHoldsEveryVoiceWhereItWas) {
    const w::Samples samples = ramp(20000, 3);
    const auto sound = pcmSound(samples);
    Mixer mixer;
    const auto handle = mixer.startEventSound(sound, {});
    auto before = renderFrames(mixer, 5000);
    mixer.setPaused(true);
    const auto silent = renderFrames(mixer, 3000);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float v) { return v == 0; }));
    EXPECT_EQ(mixer.position(handle), 5000u);
    mixer.setPaused(false);
    const auto after = renderFrames(mixer, 5000);
    before.insert(before.end(), after.begin(), after.end());
    for (std::size_t i = 0; i < 10000; ++i) ASSERT_FLOAT_EQ(at(before, i), samples[i] / 32768.0f) << i;
}

TEST(Mixer, OwnerAndMasterTransformsMixTheChannels) {
    w::Samples stereo;
    for (int i = 0; i < 1000; ++i) stereo.insert(stereo.end(), {16384, -8192});  // left 0.5, right -0.25
    const auto sound = pcmSound(stereo, true);
    swf::audio::SoundTransform swap{0, 1, 1, 0, 1};           // each speaker gets the other channel
    swf::audio::SoundTransform panLeft{1, 0, 0, 0.5f, 0.8f};  // the right speaker at half, all at 80%
    struct Case {
        std::optional<swf::audio::SoundTransform> owner, master;
        float left, right;
    } cases[] = {{{}, {}, 0.5f, -0.25f},
                 {swap, {}, -0.25f, 0.5f},
                 {panLeft, {}, 0.4f, -0.1f},
                 {swf::audio::SoundTransform{1, 0.5f, 0, 1, 1}, {}, 0.375f, -0.25f},  // some right in the left
                 {swap, panLeft, -0.2f, 0.2f},
                 {{}, swf::audio::SoundTransform{1, 0, 0, 1, 0}, 0, 0}};
    for (const Case& c : cases) {
        Mixer mixer;
        if (c.owner) mixer.setOwnerTransform(7, *c.owner);
        if (c.master) mixer.setMasterTransform(*c.master);
        mixer.startEventSound(sound, {}, 7);
        mixer.startEventSound(sound, {}, 8);  // another owner: master transform only
        const auto mix = renderFrames(mixer, 10);
        const swf::audio::SoundTransform master = c.master.value_or(swf::audio::SoundTransform{});
        const float otherLeft = master.volume * (0.5f * master.leftToLeft - 0.25f * master.rightToLeft);
        const float otherRight = master.volume * (0.5f * master.leftToRight - 0.25f * master.rightToRight);
        EXPECT_NEAR(at(mix, 5, 0), c.left + otherLeft, 1e-4f);
        EXPECT_NEAR(at(mix, 5, 1), c.right + otherRight, 1e-4f);
    }
}

TEST(Mixer, VoicesThatEndByThemselvesAreReportedOnce) {
    const auto shortSound = pcmSound(constant(100, 1000));
    const auto longSound = pcmSound(constant(10000, 1000), false, 2);
    Mixer mixer;
    const auto ends = mixer.startEventSound(shortSound, {});
    const auto stopped = mixer.startEventSound(shortSound, {});
    const auto plays = mixer.startEventSound(longSound, {});
    mixer.stop(stopped);
    renderFrames(mixer, 500);
    EXPECT_EQ(mixer.takeFinished(), std::vector<Mixer::Handle>{ends});
    EXPECT_TRUE(mixer.takeFinished().empty());
    EXPECT_TRUE(mixer.isPlaying(plays));
    EXPECT_FALSE(mixer.position(ends));
}

TEST(Mixer, StopOwnerAndStopAllSilenceWhatTheySay) {
    const auto sound = pcmSound(constant(44100, 1000));
    Mixer mixer;
    const auto a = mixer.startEventSound(sound, {}, 1);
    const auto b = mixer.startEventSound(sound, {}, 2);
    mixer.stopOwner(1);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_TRUE(mixer.isPlaying(b));
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(b));
    const auto mix = renderFrames(mixer, 100);
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0; }));
    EXPECT_TRUE(mixer.takeFinished().empty());
}

TEST(Mixer, SixteenBitOutputSumsAndClips) {
    const auto loud = pcmSound(constant(1000, 24000));
    Mixer mixer;
    mixer.startEventSound(loud, {});
    std::vector<std::int16_t> one(20);
    mixer.render(one);
    EXPECT_EQ(one[0], std::lround(24000 / 32768.0 * 32767));
    mixer.startEventSound(loud, {});
    mixer.startEventSound(loud, {});
    std::vector<std::int16_t> three(20);
    mixer.render(three);
    EXPECT_EQ(three[0], 32767);
    EXPECT_EQ(three[19], 32767);
}

TEST(AudioClock, FrameBoundariesAreExactAndInvertible) {
    struct Case {
        double fps;
        std::int64_t frame, samples;
    } cases[] = {{12, 1, 3675}, {12, 720, 2646000},  {24, 1, 1837},          {24, 2, 3675},
                 {30, 3, 4410}, {29.96875, 1, 1471}, {0, 5, 5 * 44100 * 256}};
    for (const Case& c : cases) EXPECT_EQ(swf::audio::samplesBeforeFrame(c.frame, c.fps), c.samples) << c.fps;
    for (double fps : {12.0, 24.0, 29.96875, 60.0, 7.5}) {
        for (std::int64_t f = 0; f < 2000; ++f) {
            const std::int64_t start = swf::audio::samplesBeforeFrame(f, fps);
            ASSERT_EQ(swf::audio::frameAtSample(start, fps), f) << fps;
            ASSERT_EQ(swf::audio::frameAtSample(swf::audio::samplesBeforeFrame(f + 1, fps) - 1, fps), f) << fps;
        }
    }
}

}  // namespace
