// Timelines as a player steps them: placing and removing by depth, sprites advancing with their
// parent, loops, frame actions, and seeking that lands where playing would.
#include "swf/format/ActionReader.h"
#include "swf/player/Player.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <gtest/gtest.h>
#include <QStringList>

#include <vector>

namespace {

using swf::ControlTag;
using swf::Frame;
using swf::Timeline;

// Movies built as data: the runtime is tested apart from the file format.
ControlTag place(std::uint16_t depth, std::uint16_t id, double x = 0) {
    swf::PlaceObject p;
    p.depth = depth;
    p.characterId = id;
    p.matrix = swf::Matrix{1, 0, 0, 1, x, 0};
    return p;
}

ControlTag move(std::uint16_t depth, double x) {
    swf::PlaceObject p;
    p.move = true;
    p.depth = depth;
    p.matrix = swf::Matrix{1, 0, 0, 1, x, 0};
    return p;
}

ControlTag removeAt(std::uint16_t depth) { return swf::RemoveObject{depth, std::nullopt}; }
ControlTag actions(std::vector<std::uint8_t> bytes) {
    swf::ByteReader reader(bytes);
    return swf::DoAction{swf::decodeActions(reader, 6).block};
}
const std::vector<std::uint8_t> kStop{0x07, 0x00};
std::vector<std::uint8_t> gotoFrame(int frame) {
    return {0x81, 2, 0, static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(frame >> 8), 0x06, 0x00};
}

Frame frame(std::vector<ControlTag> tags, const char* label = nullptr) {
    Frame f{std::move(tags), std::nullopt};
    if (label) f.label = swf::FrameLabel{label, false};
    return f;
}

constexpr std::uint16_t kShape = 1;

struct MovieBuilder {
    swf::Movie movie;
    MovieBuilder() {
        movie.header.version = 6;
        movie.dictionary.emplace(kShape, swf::Shape{});
    }
    MovieBuilder& sprite(std::uint16_t id, std::vector<Frame> frames) {
        movie.dictionary.emplace(id, swf::Sprite{id, Timeline{std::move(frames)}});
        return *this;
    }
    std::shared_ptr<const swf::Movie> root(std::vector<Frame> frames) {
        movie.timeline.frames = std::move(frames);
        return std::make_shared<const swf::Movie>(std::move(movie));
    }
};

// What a frame shows, as text: depth, character, x, and for clips their frame and contents.
QString describe(const swf::MovieClip& clip) {
    QStringList parts;
    for (const auto& [depth, object] : clip.children()) {
        QString part = QStringLiteral("%1:%2@%3").arg(depth).arg(object->characterId).arg(object->matrix.tx);
        if (const auto* sprite = dynamic_cast<const swf::MovieClip*>(object.get()))
            part += QStringLiteral("[f%1 %2]").arg(sprite->currentFrame()).arg(describe(*sprite));
        parts << part;
    }
    return parts.join(' ');
}

const swf::MovieClip* clipAt(const swf::Player& player, int depth) {
    return dynamic_cast<const swf::MovieClip*>(player.root().childAt(depth));
}

// Root: a sprite placed at 1 and moved at 2, a shape from 3, the sprite removed at 4.
// Sprite 10 (3 frames) nests sprite 11 (2 frames) from its second frame on.
std::shared_ptr<const swf::Movie> nestedMovie() {
    MovieBuilder b;
    b.sprite(11, {frame({place(1, kShape, 5)}), frame({move(1, 6)})});
    b.sprite(10, {frame({place(1, kShape)}), frame({place(2, 11)}), frame({move(1, 40)})});
    return b.root({frame({}), frame({place(3, 10, 100)}), frame({move(3, 200)}), frame({place(1, kShape, 7)}),
                   frame({removeAt(3)}), frame({place(3, 10, 1)}), frame({})});
}

TEST(Player, SeekingShowsWhatPlayingShows) {
    const auto movie = nestedMovie();
    swf::Player played(movie);
    played.tick();
    for (int n = 0; n < played.frameCount(); ++n) {
        if (n > 0) played.tick();
        swf::Player sought(movie);
        sought.gotoFrame(n);
        ASSERT_EQ(played.currentFrame(), n);
        EXPECT_EQ(sought.currentFrame(), n);
        EXPECT_EQ(describe(sought.root()), describe(played.root())) << "frame " << n;
    }
}

TEST(Player, SpritesAdvanceWithTheirParentAndStartAtTheirFirstFrame) {
    swf::Player player(nestedMovie());
    player.tick();
    player.tick();
    EXPECT_EQ(describe(player.root()), "3:10@100[f0 1:1@0]");
    player.tick();
    EXPECT_EQ(describe(player.root()), "3:10@200[f1 1:1@0 2:11@0[f0 1:1@5]]");
    player.tick();
    EXPECT_EQ(describe(player.root()), "1:1@7 3:10@200[f2 1:1@40 2:11@0[f1 1:1@6]]");
}

TEST(Player, ScrubbingForwardFrameByFrameMatchesSeekingAtOnce) {
    const auto movie = nestedMovie();
    swf::Player scrubbed(movie);
    scrubbed.tick();
    scrubbed.gotoFrame(2);
    for (int n = 2; n < scrubbed.frameCount(); ++n) {
        scrubbed.gotoFrame(n);
        scrubbed.gotoFrame(n);  // the same frame twice changes nothing
        swf::Player sought(movie);
        sought.gotoFrame(n);
        EXPECT_EQ(describe(scrubbed.root()), describe(sought.root())) << "frame " << n;
    }
}

TEST(Player, SeekingBackwardAndForwardAgainGivesTheSameFrame) {
    swf::Player player(nestedMovie());
    player.gotoFrame(5);
    const QString atFive = describe(player.root());
    player.gotoFrame(2);
    player.gotoFrame(5);
    EXPECT_EQ(describe(player.root()), atFive);
    player.gotoFrame(99);
    EXPECT_EQ(player.currentFrame(), 6);
    player.gotoFrame(-3);
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST(Player, LoopsToFrameZeroWhereSpritesThatStayKeepRunning) {
    MovieBuilder b;
    b.sprite(10, {frame({}), frame({}), frame({}), frame({}), frame({})});
    swf::Player player(b.root({frame({place(1, 10)}), frame({place(2, kShape)})}));
    for (int i = 0; i < 4; ++i) player.tick();
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_EQ(describe(player.root()), "1:10@0[f3 ] 2:1@0");
}

TEST(Player, ASingleFrameMovieKeepsItsSpritesAnimating) {
    MovieBuilder b;
    b.sprite(10, {frame({}), frame({}), frame({})});
    swf::Player player(b.root({frame({place(1, 10)})}));
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        player.tick();
        frames.push_back(clipAt(player, 1)->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(Player, WithoutLoopStopsAtTheLastFrame) {
    MovieBuilder b;
    swf::Player player(b.root({frame({}), frame({}), frame({})}));
    player.setLoop(false);
    for (int i = 0; i < 5; ++i) player.tick();
    EXPECT_EQ(player.currentFrame(), 2);
    EXPECT_FALSE(player.isPlaying());
}

TEST(Player, StopAndPlayControlOnlyTheRoot) {
    MovieBuilder b;
    b.sprite(10, {frame({}), frame({})});
    swf::Player player(b.root({frame({place(1, 10)}), frame({})}));
    player.tick();
    player.stop();
    player.tick();
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(clipAt(player, 1)->currentFrame(), 1);
    player.play();
    player.tick();
    EXPECT_EQ(player.currentFrame(), 1);
}

struct ActionCase {
    const char* name;
    std::vector<Frame> frames;
    int ticks;
    int expectedFrame;
    bool expectedPlaying;
};

class FrameActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(FrameActions, SteerTheRoot) {
    const ActionCase& c = GetParam();
    swf::Player player(MovieBuilder().root(c.frames));
    for (int i = 0; i < c.ticks; ++i) player.tick();
    EXPECT_EQ(player.currentFrame(), c.expectedFrame);
    EXPECT_EQ(player.isPlaying(), c.expectedPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameActions,
    ::testing::Values(
        ActionCase{"stop", {frame({}), frame({actions(kStop)}), frame({})}, 5, 1, false},
        ActionCase{"stop_in_first_frame", {frame({actions(kStop)}), frame({})}, 3, 0, false},
        ActionCase{
            "goto_and_play", {frame({}), frame({actions(gotoFrame(3))}), frame({}), frame({}), frame({})}, 3, 4, true},
        ActionCase{"goto_label",
                   {frame({actions({0x8C, 4, 0, 'E', 'N', 'D', 0, 0x00})}), frame({}), frame({}, "end")},
                   1,
                   2,
                   false},
        // A label the timeline lacks neither moves nor stops it.
        ActionCase{"unknown_label_plays_on", {frame({actions({0x8C, 2, 0, 'x', 0, 0x00})}), frame({})}, 2, 1, true},
        ActionCase{"goto_own_frame_is_no_loop", {frame({}), frame({actions(gotoFrame(1))})}, 10, 1, true},
        ActionCase{
            "goto_back_loops_forever_boundedly", {frame({}), frame({actions(gotoFrame(0))}), frame({})}, 7, 0, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Player, SeekingDoesNotRunTheRootsActions) {
    swf::Player player(MovieBuilder().root({frame({}), frame({actions(gotoFrame(0))}), frame({})}));
    player.gotoFrame(1);
    EXPECT_EQ(player.currentFrame(), 1);
}

TEST(Player, ActionsOfAnInstanceRemovedBeforeTheyRunAreDropped) {
    // Frame 1 jumps back to frame 0 before the sprite it places runs its first frame's stop.
    MovieBuilder b;
    b.sprite(10, {frame({actions(kStop)}), frame({})});
    swf::Player player(b.root({frame({}), frame({actions(gotoFrame(0)), place(1, 10)})}));
    player.tick();
    player.tick();
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_TRUE(player.root().children().empty());
}

TEST(Player, TraceLinesGoToTheSink) {
    const std::vector<std::uint8_t> traceHi{0x96, 4, 0, 0, 'h', 'i', 0, 0x26, 0x00};
    swf::Player player(MovieBuilder().root({frame({actions(traceHi)}), frame({actions(traceHi)})}));
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    player.tick();
    player.tick();
    player.gotoFrame(1);  // seeking stays silent
    EXPECT_EQ(lines, (QStringList{"hi", "hi"}));
}

// Push `text`, Trace.
std::vector<std::uint8_t> traceText(const std::string& text) {
    std::vector<std::uint8_t> bytes{0x96, static_cast<std::uint8_t>(text.size() + 2), 0, 0};
    for (const char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
    for (const std::uint8_t b : {0x00, 0x26, 0x00}) bytes.push_back(b);
    return bytes;
}

// Looping back remakes the sprite; the root's frame actions still run before the sprite's.
TEST(Player, LoopingBackRunsTheFramesActionsBeforeThoseOfTheClipsItRemakes) {
    MovieBuilder b;
    b.sprite(10, {frame({actions(traceText("sprite"))})});
    swf::Player player(b.root({frame({actions(traceText("root")), place(1, 10)}), frame({removeAt(1)})}));
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    for (int i = 0; i < 3; ++i) player.tick();
    EXPECT_EQ(lines, (QStringList{"root", "sprite", "root", "sprite"}));
}

int nestingDepth(const swf::MovieClip& clip) {
    int deepest = 0;
    for (const auto& [depth, object] : clip.children())
        if (const auto* sprite = dynamic_cast<const swf::MovieClip*>(object.get()))
            deepest = std::max(deepest, 1 + nestingDepth(*sprite));
    return deepest;
}

TEST(Player, ASpriteThatPlacesItselfStopsAtTheNestingLimit) {
    MovieBuilder b;
    b.sprite(10, {frame({place(1, 10), place(2, 10)})});  // doubles at every level
    swf::Player player(b.root({frame({place(1, 10)})}));
    player.tick();
    player.tick();
    EXPECT_LE(nestingDepth(player.root()), swf::Stage::kMaxNesting);
    EXPECT_GT(nestingDepth(player.root()), 1);
}

TEST(Player, PlacementsNamingUnknownCharactersAreIgnored) {
    swf::Player player(MovieBuilder().root({frame({place(1, 77), move(2, 5), place(3, kShape)})}));
    player.tick();
    EXPECT_EQ(describe(player.root()), "3:1@0");
}

// A taken depth keeps its object, and the player's debugging output says so among the traces.
TEST(Player, PlacingOnATakenDepthKeepsTheObjectThereAndWarns) {
    swf::Player player(MovieBuilder().root({frame({place(1, kShape, 30), place(1, kShape, 60)})}));
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    player.tick();
    EXPECT_EQ(describe(player.root()), "1:1@30");
    EXPECT_EQ(lines, QStringList{"Warning: Failed to place object at depth 1."});
}

TEST(Player, MoveReplacesTheCharacterAndKeepsOtherProperties) {
    swf::PlaceObject replace;
    replace.move = true;
    replace.depth = 1;
    replace.characterId = 10;
    MovieBuilder b;
    b.sprite(10, {frame({})});
    swf::Player player(b.root({frame({place(1, kShape, 30)}), frame({replace})}));
    player.tick();
    player.tick();
    EXPECT_EQ(describe(player.root()), "1:10@30[f0 ]");
}

}  // namespace
