// The button tags come back from the loader with their records, conditions and key codes, and
// broken button tags cost the button, never the movie.
#include "../WrittenMovie.h"
#include "swf/format/ButtonParser.h"

namespace {

using namespace testing_swf;

w::ButtonRecord record(std::uint8_t states, std::uint16_t character, std::uint16_t depth) {
    w::ButtonRecord r;
    r.states = states;
    r.character = character;
    r.depth = depth;
    return r;
}

TEST(ButtonParser, DefineButton2KeepsRecordsAndEachConditionWithItsKey) {
    w::ButtonDefinition button;
    button.trackAsMenu = true;
    button.records = {record(w::StateUp | w::StateOver, 1, 3), record(w::StateHitTest, 2, 4)};
    button.records[0].matrix = w::Matrix::translation(100, -40);
    button.records[0].colorTransform.mulR = 128;
    button.records[1].blendMode = 3;
    button.actions = {{w::OverUpToOverDown | w::OverDownToIdle, 0, w::Actions().trace("a")},
                      {w::OutDownToIdle, 0, w::Actions()},
                      {0, 97, w::Actions().trace("key")}};
    w::Tags tags;
    tags.defineButton2(7, button).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& parsed = definition<swf::Button>(*movie, 7);
    EXPECT_TRUE(parsed.trackAsMenu);
    ASSERT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.records[0].states, swf::ButtonUp | swf::ButtonOver);
    EXPECT_EQ(parsed.records[0].characterId, 1);
    EXPECT_EQ(parsed.records[0].depth, 3);
    EXPECT_EQ(parsed.records[0].matrix.tx, 100);
    EXPECT_EQ(parsed.records[0].matrix.ty, -40);
    EXPECT_EQ(parsed.records[0].colorTransform.rMult, 128);
    EXPECT_EQ(parsed.records[1].states, swf::ButtonHitTest);
    EXPECT_EQ(parsed.records[1].blendMode, 3);
    ASSERT_EQ(parsed.actions.size(), 3u);
    // The ninth condition bit shares its byte with the key code.
    EXPECT_EQ(parsed.actions[0].conditions, swf::CondOverUpToOverDown | swf::CondOverDownToIdle);
    EXPECT_EQ(parsed.actions[0].keyCode, 0);
    EXPECT_EQ(parsed.actions[0].actions->actions().size(), 2u);
    EXPECT_EQ(parsed.actions[1].conditions, swf::CondOutDownToIdle);
    EXPECT_EQ(parsed.actions[2].conditions, 0);
    EXPECT_EQ(parsed.actions[2].keyCode, 97);
    EXPECT_TRUE(movie->problems.empty());
}

TEST(ButtonParser, DefineButtonRunsItsActionsOnReleaseAndTakesTheColorTransformTag) {
    w::ColorTransform red;
    red.mulG = 0;
    red.addR = 10;
    w::Tags tags;
    tags.defineButton(5, {record(w::StateUp, 1, 1), record(w::StateDown, 2, 2)}, w::Actions().stop())
        .defineButtonCxform(5, red)
        .showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& parsed = definition<swf::Button>(*movie, 5);
    ASSERT_EQ(parsed.records.size(), 2u);
    for (const swf::ButtonRecord& r : parsed.records) {
        EXPECT_EQ(r.colorTransform.gMult, 0);
        EXPECT_EQ(r.colorTransform.rAdd, 10);
    }
    ASSERT_EQ(parsed.actions.size(), 1u);
    EXPECT_EQ(parsed.actions[0].conditions, swf::CondOverDownToOverUp);
    EXPECT_FALSE(parsed.trackAsMenu);
}

TEST(ButtonParser, ButtonSoundsJoinTheirButton) {
    w::Tags tags;
    tags.defineButton2(5, {false, {record(w::StateUp, 1, 1)}, {}})
        .defineButtonSound(5, {{0, {}}, {9, {}}, {0, {}}, {0, {}}})
        .showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& parsed = definition<swf::Button>(*movie, 5);
    ASSERT_TRUE(parsed.sounds);
    EXPECT_FALSE(parsed.sounds->on(swf::ButtonSoundEvent::OverUpToIdle));
    ASSERT_TRUE(parsed.sounds->on(swf::ButtonSoundEvent::IdleToOverUp));
    EXPECT_EQ(parsed.sounds->on(swf::ButtonSoundEvent::IdleToOverUp)->soundId, 9);
}

// Every cut of a whole button tag is read without a crash; what is lost is that button.
TEST(ButtonParser, CutTagsLoseOnlyTheButton) {
    w::ButtonDefinition button;
    button.records = {record(w::StateUp, 1, 1), record(w::StateHitTest, 1, 2)};
    button.actions = {{w::OverUpToOverDown, 0, w::Actions().trace("a")}, {0, 13, w::Actions().trace("b")}};
    w::Tags whole;
    whole.defineButton2(9, button);
    const QByteArray body = whole.bytes().mid(6);  // after the long tag header
    for (qsizetype cut = 0; cut < body.size(); ++cut) {
        w::Tags tags;
        tags.tag(w::TagCode::DefineButton2, body.left(cut)).showFrame();
        const auto movie = loadWritten(tags);
        ASSERT_TRUE(movie) << cut;
        EXPECT_EQ(movie->timeline.frames.size(), 1u) << cut;
    }
}

}  // namespace
