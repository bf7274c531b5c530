// A video on a timeline to scripts: its stream's size, its smoothing and deblocking switches,
// and the methods of its class.
#include "../avm1/ScriptRun.h"
#include "../avm1/ScriptSteps.h"
#include "TinyVideo.h"

#include <gtest/gtest.h>

namespace {

QByteArray le16(int v) { return QByteArray{1, char(v & 0xFF)} + char((v >> 8) & 0xFF); }

TEST(VideoScript, TellsItsSizeAndKeepsItsSwitches) {
    // A 320 x 240 Sorenson stream that asks for smoothing, and its first frame.
    const QByteArray stream = le16(1) + le16(1) + le16(320) + le16(240) + char(0x01) + char(2);
    const auto& key = rv::test::kRedKeyFrame;
    const QByteArray frame = le16(1) + le16(0) + QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
    rv::test::ScriptSteps script;
    script.trace(QStringLiteral("v.width")).trace(QStringLiteral("v.height")).trace(QStringLiteral("v.smoothing"));
    script.set(QStringLiteral("v.smoothing"), false).set(QStringLiteral("v.deblocking"), 2.0);
    script.trace(QStringLiteral("v.smoothing")).trace(QStringLiteral("v.deblocking"));
    script.run(QStringLiteral("v"), QStringLiteral("attachVideo"), {rv::test::NullArg{}});
    script.trace(QStringLiteral("v._width"));
    rv::swfwriter::Tags tags;
    rv::swfwriter::Placement placed;
    placed.depth = 1;
    placed.character = 1;
    placed.name = QStringLiteral("v");
    tags.tag(60, stream).tag(61, frame).placeObject2(placed).doAction(script).showFrame().end();
    EXPECT_EQ(rv::test::traceOfMovie(tags),
              (QStringList{"320", "240", "true", "false", "2", "320"}));
}

}  // namespace
