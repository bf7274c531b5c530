// A script that runs past the frame's time: it is stopped, and the movie's scripts stay off, so
// that one running away on every frame does not hold up every frame.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptBudget, AScriptOutOfTimeStopsTheMoviesScripts) {
    rv::swfwriter::Actions runaway;
    runaway.trace(QStringLiteral("one")).jump(-5);  // the jump goes back to itself
    rv::swfwriter::Actions next;
    next.trace(QStringLiteral("two"));
    rv::swfwriter::Tags tags;
    tags.doAction(runaway).showFrame().doAction(next).showFrame().end();
    const QByteArray bytes = rv::swfwriter::writeSwf({}, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    ASSERT_TRUE(movie);
    swf::Player player(*movie);
    player.setScriptBudget(50);
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    for (int frame = 0; frame < 3; ++frame) player.tick();
    EXPECT_EQ(lines, QStringList{"one"});
    EXPECT_EQ(player.currentFrame(), 0) << "the movie still plays: frames 2, then 1 again";
}

}  // namespace
