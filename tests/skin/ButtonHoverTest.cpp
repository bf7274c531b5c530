#include <gtest/gtest.h>

#include <vector>

#include "app/Module1.h"
#include "skin/ButtonHover.h"

using namespace rv;

namespace {

TEST(ButtonHover, ModeFollowsSettingAndPlayState) {
    const struct {
        std::int32_t animation;
        bool playing;
        HoverMode mode;
    } cases[] = {{0, false, HoverMode::Drawing},   {0, true, HoverMode::Drawing},   {1, false, HoverMode::Drawing},
                 {1, true, HoverMode::Tracking},   {2, false, HoverMode::Tracking}, {2, true, HoverMode::Tracking},
                 {-1, false, HoverMode::Tracking}, {7, false, HoverMode::Tracking}};
    for (const auto& c : cases)
        EXPECT_EQ(hoverMode(c.animation, c.playing), c.mode) << c.animation << " playing " << c.playing;
}

struct Paint {
    int button;
    ButtonLook look;
    bool operator==(const Paint&) const = default;
};

constexpr auto N = ButtonLook::Normal;
constexpr auto H = ButtonLook::Highlighted;

TEST(ButtonHover, MoveFindsButtonAndRepaintsOnlyOnChange) {
    const struct {
        const char* name;
        std::int32_t animation;
        bool playing;
        std::int32_t hoverBefore;
        double x;
        std::int32_t hoverAfter;
        std::vector<Paint> paints;
    } cases[] = {
        {"onto a button from nowhere", 0, false, 8, 10, 0, {{0, H}}},
        {"to the next button", 0, false, 0, 151, 2, {{2, H}, {0, N}}},
        {"right edge belongs to the button", 0, false, 8, 150, 1, {{1, H}}},
        {"within the same button", 0, false, 1, 140, 1, {}},
        {"off the strip onto the tiles", 0, false, 7, 601, 8, {{7, N}}},
        {"over the tiles with nothing lit", 0, false, 8, 900, 8, {}},
        {"left of the bar is button 0", 0, false, 3, -20, 0, {{0, H}, {3, N}}},
        {"mode 1 while stopped draws", 1, false, 4, 20, 0, {{0, H}, {4, N}}},
        {"mode 1 while playing only tracks", 1, true, 4, 20, 0, {}},
        {"mode 1 while playing leaves a lit button lit off the strip", 1, true, 4, 700, 8, {}},
        {"mode 2 never draws", 2, false, 8, 300, 3, {}},
        {"other values behave as 2", 5, false, 2, 601, 8, {}},
    };
    for (const auto& c : cases) {
        Module1 m;
        m.ButtonWidths = {75, 75, 75, 75, 75, 75, 75, 75};
        m.Settings.ButtonAnimation = c.animation;
        m.IsPlaying = c.playing;
        m.HoverButton = c.hoverBefore;
        std::vector<Paint> paints;
        BarMouseMove(m, c.x, [&](int button, ButtonLook look) { paints.push_back({button, look}); });
        EXPECT_EQ(m.HoverButton, c.hoverAfter) << c.name;
        EXPECT_EQ(paints, c.paints) << c.name;
    }
}

TEST(ButtonHover, AfterTrackingDrawingResumesAtTheNextChange) {
    Module1 m;
    m.ButtonWidths = {75, 75, 75, 75, 75, 75, 75, 75};
    m.Settings.ButtonAnimation = 1;
    std::vector<Paint> paints;
    auto paint = [&](int button, ButtonLook look) { paints.push_back({button, look}); };

    BarMouseMove(m, 10, paint);  // stopped: button 0 lights
    m.IsPlaying = true;
    BarMouseMove(m, 100, paint);  // playing: only tracked, button 0 stays lit
    m.IsPlaying = false;
    BarMouseMove(m, 110, paint);  // same button: nothing
    BarMouseMove(m, 200, paint);  // button 2 lights, button 1 (the tracked one) is drawn normal
    EXPECT_EQ(paints, (std::vector<Paint>{{0, H}, {2, H}, {1, N}}));
    EXPECT_EQ(m.HoverButton, 2);
}

}  // namespace
