// A written movie played end to end: parsed actions steer the root and a sprite.
#include "WrittenMovie.h"
#include "swf/player/Player.h"
#include "swf/runtime/MovieClip.h"

namespace {

using namespace testing_swf;

w::Placement placement(std::uint16_t depth, std::uint16_t character) {
    w::Placement p;
    p.depth = depth;
    p.character = character;
    return p;
}

TEST(PlayerMovie, FrameActionsFromTheFileSteerRootAndSprite) {
    w::Shape square;
    square.fills = {w::FillStyle::solid({255, 0, 0, 255})};
    square.fill1(1).rectangle({0, 200, 0, 200});

    w::Tags spriteTimeline;
    spriteTimeline.placeObject2(placement(1, 1)).showFrame();
    spriteTimeline.doAction(w::Actions().stop()).showFrame().showFrame().end();

    w::Tags tags;
    tags.defineShape(1, square, 1).defineSprite(2, spriteTimeline);
    tags.placeObject2(placement(1, 2)).showFrame();
    tags.doAction(w::Actions().getUrl("http://example.invalid/", "_blank").gotoLabel("last").play()).showFrame();
    tags.showFrame();
    tags.frameLabel("last").showFrame();
    tags.doAction(w::Actions().stop()).showFrame().end();

    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    swf::Player player(movie);
    std::vector<std::pair<int, int>> seen;  // root frame, sprite frame
    for (int i = 0; i < 6; ++i) {
        player.tick();
        const auto* sprite = dynamic_cast<const swf::MovieClip*>(player.root().childAt(1));
        ASSERT_NE(sprite, nullptr);
        seen.emplace_back(player.currentFrame(), sprite->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {3, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}}));
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
