// Action bytes decoded into records: every push type, branch targets, the extents of function,
// try and with bodies, and malformed actions ending the block where they start.
#include "swf/format/ActionReader.h"

#include "SwfWriter.h"

#include <gtest/gtest.h>

namespace {

namespace w = rv::swfwriter;

swf::DecodedActions decode(const QByteArray& bytes, int version = 8) {
    swf::ByteReader reader({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return swf::decodeActions(reader, version);
}

TEST(ActionReader, DecodesEveryPushType) {
    const QByteArray bytes = w::Actions()
                                 .pushString(QStringLiteral("é"))
                                 .raw(0x96, QByteArray::fromHex("01 0000c03f"))  // float 1.5
                                 .pushNull()
                                 .pushUndefined()
                                 .pushRegister(3)
                                 .push(true)
                                 .push(-2.25)
                                 .pushInt(-7)
                                 .raw(0x96, QByteArray::fromHex("08 05"))  // constant 5
                                 .pushConstant(300)
                                 .bytes();
    const auto decoded = decode(bytes);
    ASSERT_FALSE(decoded.problem);
    std::vector<swf::PushValue> values;
    for (const swf::Action& action : decoded.block->actions()) {
        ASSERT_EQ(action.code, swf::ActionCode::Push);
        const auto& pushed = action.args<std::vector<swf::PushValue>>();
        values.insert(values.end(), pushed.begin(), pushed.end());
    }
    const std::vector<swf::PushValue> expected{QStringLiteral("é"),
                                               1.5,
                                               swf::PushNull{},
                                               swf::PushUndefined{},
                                               swf::PushRegister{3},
                                               true,
                                               -2.25,
                                               -7.0,
                                               swf::PushConstant{5},
                                               swf::PushConstant{300}};
    EXPECT_EQ(values, expected);
}

TEST(ActionReader, BranchesPointAtTheActionTheyReach) {
    // Jump over the first Stop to the Play; the branch counts from the end of its own record.
    const QByteArray bytes = w::Actions().jump(1).stop().play().bytes();
    const auto decoded = decode(bytes);
    ASSERT_FALSE(decoded.problem);
    const swf::ActionBlock& block = *decoded.block;
    ASSERT_EQ(block.actions().size(), 3u);
    const auto target = block.actions()[0].args<swf::BranchArgs>().target;
    EXPECT_EQ(block.indexAt(target), 2);
    EXPECT_EQ(block.indexAt(block.size()), 3);  // the end of the block
    EXPECT_EQ(block.indexAt(1), -1);          // inside the jump's record
}

// The flags byte as compilers write it: loadVariables 0x80, loadMovie 0x40, send method low.
TEST(ActionReader, GetUrl2FlagsAsMoviesWriteThem) {
    struct Case {
        std::uint8_t flags;
        swf::GetUrl2Args expected;
    };
    const Case cases[] = {
        {0x00, {0, false, false}},  // getURL
        {0x40, {0, true, false}},   // loadMovie
        {0x80, {0, false, true}},   // loadVariablesNum
        {0xC0, {0, true, true}},    // loadVariables into a clip
        {0x42, {2, true, false}},   // loadMovie with POST
        {0x81, {1, false, true}},   // loadVariablesNum with GET
    };
    for (const Case& c : cases) {
        const auto decoded = decode(w::Actions().raw(0x9A, QByteArray(1, char(c.flags))).bytes());
        ASSERT_FALSE(decoded.problem);
        const auto& args = decoded.block->actions().at(0).args<swf::GetUrl2Args>();
        EXPECT_EQ(args.sendVarsMethod, c.expected.sendVarsMethod) << int(c.flags);
        EXPECT_EQ(args.loadTarget, c.expected.loadTarget) << int(c.flags);
        EXPECT_EQ(args.loadVariables, c.expected.loadVariables) << int(c.flags);
    }
}

TEST(ActionReader, FunctionTryAndWithBodiesKnowTheirExtents) {
    w::Actions body;
    body.pushString(QStringLiteral("x")).op(0x26);
    w::Actions actions;
    actions.defineFunction(QStringLiteral("f"), {QStringLiteral("a"), QStringLiteral("b")}, body);
    actions.tryCatch(w::Actions().stop(), QStringLiteral("e"), w::Actions().play(), w::Actions().nextFrame());
    const auto decoded = decode(actions.bytes());
    ASSERT_FALSE(decoded.problem);
    const auto& block = *decoded.block;
    const auto& function = *block.actions()[0].args<std::shared_ptr<const swf::FunctionArgs>>();
    EXPECT_EQ(function.name, QStringLiteral("f"));
    ASSERT_EQ(function.parameters.size(), 2u);
    EXPECT_EQ(function.parameters[1].name, QStringLiteral("b"));
    EXPECT_EQ(function.bodyStart, block.actions()[1].offset);
    EXPECT_EQ(function.bodyEnd, block.actions()[3].offset);
    const auto& tryArgs = *block.actions()[3].args<std::shared_ptr<const swf::TryArgs>>();
    EXPECT_TRUE(tryArgs.hasCatch && tryArgs.hasFinally);
    EXPECT_EQ(tryArgs.catchName, QStringLiteral("e"));
    EXPECT_EQ(block.indexAt(tryArgs.catchStart), 5);
    EXPECT_EQ(block.indexAt(tryArgs.finallyStart), 6);
    EXPECT_EQ(tryArgs.end, block.size());
}

struct MalformedCase {
    const char* name;
    QByteArray bytes;
    std::size_t actionsKept;
};

class MalformedActions : public ::testing::TestWithParam<MalformedCase> {};

// A block a movie keeps as bytes ends at the same place when it first runs.
TEST_P(MalformedActions, EndTheBlockBeforeThemAndSaySo) {
    const auto decoded = decode(GetParam().bytes);
    EXPECT_EQ(decoded.block->actions().size(), GetParam().actionsKept);
    EXPECT_TRUE(decoded.problem);
    const QByteArray& bytes = GetParam().bytes;
    const auto stored = swf::ActionBlock::encoded(swf::SharedSpan::owning({bytes.begin(), bytes.end()}), 8);
    EXPECT_EQ(stored.actions().size(), GetParam().actionsKept);
    EXPECT_EQ(stored.size(), decoded.block->size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedActions,
    ::testing::Values(MalformedCase{"record_longer_than_data", QByteArray::fromHex("06 81 0900 01"), 1},
                      MalformedCase{"length_cut_short", QByteArray::fromHex("06 81 09"), 1},
                      MalformedCase{"goto_payload_too_short", QByteArray::fromHex("07 81 0100 05 00"), 1},
                      MalformedCase{"unknown_push_type", QByteArray::fromHex("06 96 0200 0b 00 00"), 1},
                      MalformedCase{"unterminated_string", QByteArray::fromHex("06 96 0300 00 61 62"), 1},
                      MalformedCase{"branch_before_the_block", QByteArray::fromHex("06 99 0200 00 80 00"), 1},
                      MalformedCase{"branch_past_the_data", QByteArray::fromHex("06 99 0200 ff 00 00"), 1},
                      MalformedCase{"function_body_past_the_data", QByteArray::fromHex("07 9b 0500 00 0000 ff00 06"),
                                    1},
                      MalformedCase{"try_body_past_the_data", QByteArray::fromHex("8f 0800 00 ff00 0000 0000 00"), 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ActionReader, StopsAtTheEndActionAndReadsOldStringsAsTheirVersionWrote) {
    const auto decoded = decode(QByteArray::fromHex("06 00 07"));
    EXPECT_FALSE(decoded.problem);
    EXPECT_EQ(decoded.block->actions().size(), 1u);
    // A SWF 6 movie's strings are UTF-8.
    const auto utf8 = decode(w::Actions().pushString(QStringLiteral("日本")).bytes(), 6);
    EXPECT_EQ(std::get<QString>(utf8.block->actions()[0].args<std::vector<swf::PushValue>>()[0]), QStringLiteral("日本"));
}

}  // namespace
