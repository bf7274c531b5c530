// Buttons under the mouse: which state changes a sequence of pointer events makes, the state
// each change shows, exact hit areas, and the rules for menu buttons and disabled buttons.
#include "InputFixtures.h"
#include "InputRun.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;

constexpr uint16_t kUp = 1, kOver = 2, kDown = 3, kHit = 4, kButton = 10;

// A button at (100, 100) px whose hit area is the triangle (0,0), (100,0), (0,100) px and whose
// condition actions trace the state change they answer.
Tags buttonMovie(bool trackAsMenu = false, const Actions& frameScript = {}) {
    Tags tags;
    tags.defineShape(kUp, rv::test::square(2000, {200, 0, 0, 255}))
        .defineShape(kOver, rv::test::square(2000, {0, 200, 0, 255}))
        .defineShape(kDown, rv::test::square(2000, {0, 0, 200, 255}))
        .defineShape(kHit, rv::test::triangle(2000));
    ButtonDefinition button;
    button.trackAsMenu = trackAsMenu;
    button.records = {{StateUp, kUp, 1, {}, {}, {}, {}},
                      {StateOver, kOver, 1, {}, {}, {}, {}},
                      {StateDown, kDown, 1, {}, {}, {}, {}},
                      {StateHitTest, kHit, 1, {}, {}, {}, {}}};
    const std::pair<uint16_t, const char*> names[] = {
        {IdleToOverUp, "rollOver"},        {OverUpToIdle, "rollOut"},        {OverUpToOverDown, "press"},
        {OverDownToOverUp, "release"},     {OverDownToOutDown, "dragOut"},   {OutDownToOverDown, "dragOver"},
        {OutDownToIdle, "releaseOutside"}, {IdleToOverDown, "menuDragOver"}, {OverDownToIdle, "menuDragOut"},
    };
    for (const auto& [condition, name] : names)
        button.actions.push_back({condition, 0, Actions().trace(QString::fromLatin1(name))});
    tags.defineButton2(kButton, button);
    Placement place;
    place.depth = 1;
    place.character = kButton;
    place.matrix = Matrix::translation(2000, 2000);
    place.name = QStringLiteral("button");
    tags.placeObject2(place);
    if (frameScript.size() > 0) tags.doAction(frameScript);
    tags.showFrame().end();
    return tags;
}

// The character the button shows now.
uint16_t shownCharacter(InputRun& run) {
    const auto* button = dynamic_cast<const swf::ButtonObject*>(run.player().root().childAt(1));
    if (!button || button->children().empty()) return 0;
    return button->children().begin()->second->characterId;
}

struct PointerCase {
    const char* name;
    std::function<void(InputRun&)> events;
    QStringList expected;
    uint16_t shown;
};

class ButtonPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(ButtonPointer, RunsTheActionsOfEachStateChange) {
    InputRun run(buttonMovie());
    ASSERT_TRUE(run.loaded());
    GetParam().events(run);
    EXPECT_EQ(run.lines, GetParam().expected);
    EXPECT_EQ(shownCharacter(run), GetParam().shown);
}

// (110, 110) lies on the triangle; (190, 190) inside its bounds but off it; (10, 10) away.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonPointer,
    ::testing::Values(
        PointerCase{"nothing_happens_while_the_pointer_stays_away", [](InputRun& r) { r.move(10, 10); }, {}, kUp},
        PointerCase{"the_hit_area_is_the_shape_not_its_bounds", [](InputRun& r) { r.move(190, 190); }, {}, kUp},
        PointerCase{"roll_over", [](InputRun& r) { r.move(110, 110); }, {"rollOver"}, kOver},
        PointerCase{
            "roll_over_and_out", [](InputRun& r) { r.move(110, 110).move(190, 190); }, {"rollOver", "rollOut"}, kUp},
        PointerCase{"a_still_pointer_hears_nothing_more",
                    [](InputRun& r) { r.move(110, 110).move(111, 111); },
                    {"rollOver"},
                    kOver},
        PointerCase{"press", [](InputRun& r) { r.move(110, 110).down(110, 110); }, {"rollOver", "press"}, kDown},
        PointerCase{
            "click", [](InputRun& r) { r.move(110, 110).click(110, 110); }, {"rollOver", "press", "release"}, kOver},
        // A press where the pointer never moved first finds the button there.
        PointerCase{
            "press_without_a_move", [](InputRun& r) { r.click(110, 110); }, {"rollOver", "press", "release"}, kOver},
        PointerCase{"release_outside",
                    [](InputRun& r) { r.move(110, 110).down(110, 110).move(10, 10).up(10, 10); },
                    {"rollOver", "press", "dragOut", "releaseOutside"},
                    kUp},
        PointerCase{"drag_out_shows_over",
                    [](InputRun& r) { r.move(110, 110).down(110, 110).move(10, 10); },
                    {"rollOver", "press", "dragOut"},
                    kOver},
        PointerCase{"drag_out_and_back",
                    [](InputRun& r) { r.move(110, 110).down(110, 110).move(10, 10).move(110, 110).up(110, 110); },
                    {"rollOver", "press", "dragOut", "dragOver", "release"},
                    kOver},
        // Pressed elsewhere and dragged on, an ordinary button stays quiet until the release.
        PointerCase{"pressed_elsewhere_then_dragged_on", [](InputRun& r) { r.down(10, 10).move(110, 110); }, {}, kUp},
        PointerCase{"pressed_elsewhere_then_released_on",
                    [](InputRun& r) { r.down(10, 10).move(110, 110).up(110, 110); },
                    {"rollOver"},
                    kOver}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ButtonMenu, AButtonThatTracksAsAMenuTakesADragAndTheRelease) {
    InputRun run(buttonMovie(true));
    run.down(10, 10).move(110, 110);
    EXPECT_EQ(run.lines, QStringList({"menuDragOver"}));
    EXPECT_EQ(shownCharacter(run), kDown);
    run.move(10, 10).move(110, 110).up(110, 110);
    EXPECT_EQ(run.lines, QStringList({"menuDragOver", "menuDragOut", "menuDragOver", "release"}));
}

TEST(ButtonSwitches, ADisabledButtonTakesNoEventsUntilEnabled) {
    // button.enabled = false
    Actions disable;
    disable.pushString("button").op(0x1C).pushString("enabled").push(false).op(0x4F);
    InputRun run(buttonMovie(false, disable));
    run.move(110, 110).click(110, 110);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_EQ(shownCharacter(run), kUp);
}

TEST(ButtonCursor, TheHandShowsOverAButtonUnlessTurnedOff) {
    InputRun run(buttonMovie());
    run.move(10, 10);
    EXPECT_EQ(run.player().cursor(), swf::Cursor::Arrow);
    run.move(110, 110);
    EXPECT_EQ(run.player().cursor(), swf::Cursor::Hand);

    Actions noHand;
    noHand.pushString("button").op(0x1C).pushString("useHandCursor").push(false).op(0x4F);
    InputRun plain(buttonMovie(false, noHand));
    plain.move(110, 110);
    EXPECT_EQ(plain.lines, QStringList({"rollOver"}));
    EXPECT_EQ(plain.player().cursor(), swf::Cursor::Arrow);
}

}  // namespace
