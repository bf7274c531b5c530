// Buttons play the sounds their DefineButtonSound gives for the state changes the pointer makes.
#include "../input/InputFixtures.h"
#include "../input/InputRun.h"
#include "SoundEncoders.h"
#include "swf/audio/StageSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

namespace w = rv::swfwriter;
using rv::test::InputRun;

constexpr uint16_t kSound = 1, kUp = 2, kOver = 3, kHit = 4, kButton = 10;
constexpr int16_t kLevel = 8000;

// A 100 px button at (100, 100) that plays the sound on the given state change only.
w::Tags buttonWithSound(int change) {
    w::Tags tags;
    const std::size_t count = 44100;
    tags.defineSound(kSound, {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate44k, true, false},
                     static_cast<uint32_t>(count), w::pcm16(w::Samples(count, kLevel)));
    tags.defineShape(kUp, rv::test::square(2000))
        .defineShape(kOver, rv::test::square(2000))
        .defineShape(kHit, rv::test::square(2000));
    w::ButtonDefinition button;
    button.records = {{w::StateUp, kUp, 1, {}, {}, {}, {}},
                      {uint8_t(w::StateOver | w::StateDown), kOver, 1, {}, {}, {}, {}},
                      {w::StateHitTest, kHit, 1, {}, {}, {}, {}}};
    tags.defineButton2(kButton, button);
    std::vector<std::pair<uint16_t, w::SoundStart>> sounds(4);
    sounds[change].first = kSound;
    tags.defineButtonSound(kButton, sounds);
    w::Placement place;
    place.depth = 1;
    place.character = kButton;
    place.matrix = w::Matrix::translation(2000, 2000);
    tags.placeObject2(place);
    return tags.showFrame().end();
}

// The mean level of the left channel over the next 0.1 s the player plays, 0..1.
double nextLevel(InputRun& run) {
    std::vector<std::int16_t> samples(2 * 4410);
    run.player().sound().mixer().render(samples);
    double sum = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2) sum += std::abs(samples[i] / 32767.0);
    return sum / 4410;
}

struct ChangeCase {
    const char* name;
    int change;  // the slot of DefineButtonSound that holds the sound
    std::function<void(InputRun&)> before, during;
};

class ButtonSounds : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ButtonSounds, PlayOnTheirStateChangeOnly) {
    InputRun run(buttonWithSound(GetParam().change));
    ASSERT_TRUE(run.loaded());
    GetParam().before(run);
    EXPECT_LT(nextLevel(run), 1e-4) << "before the change";
    GetParam().during(run);
    EXPECT_NEAR(nextLevel(run), kLevel / 32767.0, 0.01) << "after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ButtonSounds,
    ::testing::Values(
        ChangeCase{"roll_over", 1, [](InputRun& r) { r.move(10, 10); }, [](InputRun& r) { r.move(150, 150); }},
        ChangeCase{"roll_out", 0, [](InputRun& r) { r.move(150, 150); }, [](InputRun& r) { r.move(10, 10); }},
        ChangeCase{"press", 2, [](InputRun& r) { r.move(150, 150); }, [](InputRun& r) { r.down(150, 150); }},
        ChangeCase{"release", 3, [](InputRun& r) { r.move(150, 150).down(150, 150); },
                   [](InputRun& r) { r.up(150, 150); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
