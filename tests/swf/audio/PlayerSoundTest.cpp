// The player's sound: frames start their sounds, the streamed soundtrack follows its timeline,
// stopping, seeking and scripts (Sound, stopAllSounds) change what is heard at once.
#include "../SoundRun.h"
#include "SoundEncoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

namespace w = rv::swfwriter;
using rv::test::playFrames;
using rv::test::playWithSound;
using rv::test::SoundRun;
using rv::test::writtenMovie;

constexpr int kRate = 10;  // frames per second: 4,410 output samples a frame
constexpr std::size_t kFrameSamples = 44100 / kRate;
constexpr int16_t kLevel = 8000;

enum Op : uint8_t {
    Pop = 0x17,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    Trace = 0x26,
    NewObject = 0x40,
    CallMethod = 0x52,
    StopSounds = 0x09,
};

// An uncompressed 44,100 Hz mono sound at a constant level, exported as "beep".
w::Tags& defineBeep(w::Tags& tags, double seconds, int16_t level = kLevel) {
    const auto count = static_cast<std::size_t>(seconds * 44100);
    tags.defineSound(1, {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate44k, true, false},
                     static_cast<uint32_t>(count), w::pcm16(w::Samples(count, level)));
    return tags.exportAssets({{1, QStringLiteral("beep")}});
}

// The mean level of the left channel over frame `frame`, 0..1.
double frameLevel(const SoundRun& run, int frame) {
    double sum = 0;
    for (std::size_t i = 0; i < kFrameSamples; ++i) sum += std::abs(run.left(frame * kFrameSamples + i));
    return sum / kFrameSamples;
}

bool silent(const SoundRun& run, int frame) { return frameLevel(run, frame) < 1e-4; }

// var.method(args...) with the result dropped.
w::Actions& call(w::Actions& a, const QString& object, const QString& method, const std::vector<double>& args = {}) {
    for (auto it = args.rbegin(); it != args.rend(); ++it) a.push(*it);
    a.push(double(args.size())).pushString(object).op(GetVariable).pushString(method).op(CallMethod);
    return a.op(Pop);
}

// var = new Sound();
w::Actions& newSound(w::Actions& a, const QString& name) {
    return a.pushString(name).push(0.0).pushString(QStringLiteral("Sound")).op(NewObject).op(SetVariable);
}

struct StartCase {
    const char* name;
    bool byExportName;
};

class FrameSounds : public ::testing::TestWithParam<StartCase> {};

// A sound started in the second frame is heard from that frame on, by id or by export name.
TEST_P(FrameSounds, StartWithTheirFrame) {
    w::Tags tags;
    defineBeep(tags, 1).showFrame();
    if (GetParam().byExportName)
        tags.startSound2(QStringLiteral("beep"));
    else
        tags.startSound(1);
    tags.showFrame().showFrame().end();
    const SoundRun run = playWithSound(tags, 3, 8, kRate);
    EXPECT_TRUE(silent(run, 0));
    EXPECT_NEAR(frameLevel(run, 1), kLevel / 32767.0, 0.01);
    EXPECT_NEAR(frameLevel(run, 2), kLevel / 32767.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameSounds,
                         ::testing::Values(StartCase{"ById", false}, StartCase{"ByExportName", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// stop() silences at once; play() goes on with the sound where it was; stopAllSounds ends it.
TEST(PlayerSound, StopSilencesAndPlayResumes) {
    w::Tags tags;
    defineBeep(tags, 1).startSound(1).showFrame();
    for (int i = 0; i < 6; ++i) tags.showFrame();
    const auto movie = writtenMovie(tags.end(), 8, kRate);
    ASSERT_TRUE(movie);
    swf::Player player(movie);
    SoundRun run;
    playFrames(player, 2, run);
    player.stop();
    std::vector<std::int16_t> paused(kFrameSamples * 2);
    player.sound().mixer().render(paused);
    EXPECT_TRUE(std::ranges::all_of(paused, [](std::int16_t s) { return s == 0; }));
    player.play();
    playFrames(player, 1, run);
    EXPECT_FALSE(silent(run, 2));
}

TEST(PlayerSound, StopAllSoundsEndsEverySound) {
    w::Tags tags;
    defineBeep(tags, 1).startSound(1).showFrame();
    tags.doAction(w::Actions().op(StopSounds)).showFrame().showFrame().end();
    const SoundRun run = playWithSound(tags, 3, 8, kRate);
    EXPECT_FALSE(silent(run, 0));
    EXPECT_TRUE(silent(run, 1));
    EXPECT_TRUE(silent(run, 2));
}

// A seek steps over the frame that starts the sound: nothing is heard.
TEST(PlayerSound, FramesASeekStepsOverStartNothing) {
    w::Tags tags;
    defineBeep(tags, 1).showFrame().startSound(1).showFrame().showFrame().showFrame().end();
    const auto movie = writtenMovie(tags, 8, kRate);
    ASSERT_TRUE(movie);
    swf::Player player(movie);
    SoundRun run;
    playFrames(player, 1, run);
    player.stop();
    player.gotoFrame(2);
    player.play();
    std::vector<std::int16_t> after(kFrameSamples * 2);
    player.sound().mixer().render(after);
    EXPECT_TRUE(std::ranges::all_of(after, [](std::int16_t s) { return s == 0; }));
}

// The root's stream: each frame's block is heard with its frame, and a seek while playing starts
// the stream again at the new frame.
TEST(PlayerSound, StreamFollowsItsTimelineAcrossASeek) {
    w::StreamHead head;
    head.stream = {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate44k, true, false};
    head.playback = head.stream;
    head.samplesPerFrame = kFrameSamples;
    w::Tags tags;
    tags.soundStreamHead(head);
    const auto levelOf = [](int frame) { return static_cast<int16_t>(2000 * (frame + 1)); };
    for (int f = 0; f < 8; ++f) tags.soundStreamBlock(w::pcm16(w::Samples(kFrameSamples, levelOf(f)))).showFrame();
    const auto movie = writtenMovie(tags.end(), 8, kRate);
    ASSERT_TRUE(movie);
    swf::Player player(movie);
    SoundRun run;
    playFrames(player, 2, run);
    EXPECT_NEAR(frameLevel(run, 1), levelOf(1) / 32767.0, 0.02);
    player.gotoFrame(5);
    playFrames(player, 1, run);  // ticks into frame 6
    EXPECT_NEAR(frameLevel(run, 2), levelOf(6) / 32767.0, 0.02);
}

// Sound objects: the volume of the movie's sounds, attachSound/start by export name, the end
// of the sound told to onSoundComplete, its duration, and stop().
TEST(SoundScripts, AttachStartSetVolumeAndComplete) {
    w::Actions script;
    newSound(script, QStringLiteral("s"));
    script.pushString(QStringLiteral("beep"));
    script.push(1.0).pushString(QStringLiteral("s")).op(GetVariable).pushString(QStringLiteral("attachSound"));
    script.op(CallMethod).op(Pop);
    call(script, QStringLiteral("s"), QStringLiteral("setVolume"), {50});
    script.push(0.0).pushString(QStringLiteral("s")).op(GetVariable).pushString(QStringLiteral("getDuration"));
    script.op(CallMethod).op(Trace);
    script.pushString(QStringLiteral("s")).op(GetVariable).pushString(QStringLiteral("onSoundComplete"));
    script.defineFunction({}, {}, w::Actions().trace(QStringLiteral("complete")));
    script.op(0x4F);  // SetMember
    call(script, QStringLiteral("s"), QStringLiteral("start"));
    w::Tags tags;
    defineBeep(tags, 0.25).doAction(script);
    for (int i = 0; i < 6; ++i) tags.showFrame();
    const SoundRun run = playWithSound(tags.end(), 6, 8, kRate);
    EXPECT_NEAR(frameLevel(run, 0), 0.5 * kLevel / 32767.0, 0.01);
    EXPECT_TRUE(silent(run, 4));
    EXPECT_EQ(run.trace, (QStringList{QStringLiteral("250"), QStringLiteral("complete")}));
}

}  // namespace
