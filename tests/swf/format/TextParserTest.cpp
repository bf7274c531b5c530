// DefineText 1-2 and DefineEditText read back from movies the writer builds: every flag and
// field, old movies' text in their code page, records cut short.
#include "../TextFixtures.h"
#include "../WrittenMovie.h"
#include "swf/io/LegacyText.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_swf;

TEST(TextParser, StaticTextRecords) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        const std::vector<w::TextRun> runs = {
            {1, 400, w::Rgba{255, 0, 0, 128}, 20, 300, {{0, 200}, {1, 180}, {300, -5}}},
            {std::nullopt, 0, std::nullopt, std::nullopt, 700, {{2, 0}}},
        };
        const auto movie = loadWritten(
            w::Tags().defineText(5, {-20, 2000, -400, 900}, w::Matrix::translation(10, 30), runs, version).end());
        const auto& text = definition<swf::StaticText>(*movie, 5);
        EXPECT_EQ(text.version, version);
        EXPECT_EQ(text.bounds, (swf::Rect{-20, 2000, -400, 900}));
        EXPECT_EQ(text.matrix.tx, 10);
        EXPECT_EQ(text.matrix.ty, 30);
        ASSERT_EQ(text.records.size(), 2u);
        const swf::TextRecord& first = text.records[0];
        EXPECT_EQ(first.fontId, 1);
        EXPECT_EQ(first.height, 400);
        EXPECT_EQ(first.color, (swf::Rgba{255, 0, 0, std::uint8_t(version == 2 ? 128 : 255)}));
        EXPECT_EQ(first.x, 20);
        EXPECT_EQ(first.y, 300);
        EXPECT_EQ(first.glyphs, (std::vector<swf::GlyphEntry>{{0, 200}, {1, 180}, {300, -5}}));
        const swf::TextRecord& second = text.records[1];
        EXPECT_FALSE(second.fontId || second.color || second.x || second.height);
        EXPECT_EQ(second.y, 700);
        EXPECT_EQ(second.glyphs.size(), 1u);
    }
}

TEST(TextParser, StaticTextCutShortKeepsItsFirstRecords) {
    const std::vector<w::TextRun> runs = {{1, 240, w::Rgba{}, 0, 200, {{0, 100}}},
                                          {std::nullopt, 0, std::nullopt, 0, 500, {{1, 100}, {1, 100}, {1, 100}}}};
    w::Tags whole;
    whole.defineText(8, {0, 100, 0, 100}, {}, runs);
    const QByteArray body = whole.bytes().mid(6);
    const auto movie = loadWritten(w::Tags().tag(w::TagCode::DefineText, body.left(body.size() - 4), true).end());
    const auto& text = definition<swf::StaticText>(*movie, 8);
    ASSERT_GE(text.records.size(), 1u);
    EXPECT_EQ(text.records[0].glyphs, (std::vector<swf::GlyphEntry>{{0, 100}}));
}

// Each flag of DefineEditText set alone reads back alone.
TEST(TextParser, EditTextFlags) {
    using Flag = bool w::EditTextDefinition::*;
    using Field = bool swf::EditText::*;
    const std::pair<Flag, Field> flags[] = {
        {&w::EditTextDefinition::wordWrap, &swf::EditText::wordWrap},
        {&w::EditTextDefinition::multiline, &swf::EditText::multiline},
        {&w::EditTextDefinition::password, &swf::EditText::password},
        {&w::EditTextDefinition::readOnly, &swf::EditText::readOnly},
        {&w::EditTextDefinition::autoSize, &swf::EditText::autoSize},
        {&w::EditTextDefinition::noSelect, &swf::EditText::noSelect},
        {&w::EditTextDefinition::border, &swf::EditText::border},
        {&w::EditTextDefinition::wasStatic, &swf::EditText::wasStatic},
        {&w::EditTextDefinition::html, &swf::EditText::html},
        {&w::EditTextDefinition::useOutlines, &swf::EditText::useOutlines},
    };
    for (std::size_t set = 0; set < std::size(flags); ++set) {
        w::EditTextDefinition def;
        def.*flags[set].first = true;
        const auto movie = loadWritten(w::Tags().defineEditText(3, def).end());
        const auto& field = definition<swf::EditText>(*movie, 3);
        for (std::size_t i = 0; i < std::size(flags); ++i)
            EXPECT_EQ(field.*flags[i].second, i == set) << "flag " << i << " with flag " << set << " set";
        EXPECT_FALSE(field.fontId || field.fontClass || field.color || field.maxLength || field.layout ||
                     field.initialText);
    }
}

TEST(TextParser, EditTextFields) {
    w::EditTextDefinition def;
    def.bounds = {-40, 4000, -40, 600};
    def.font = 2;
    def.fontClass = QStringLiteral("Embedded");
    def.height = 360;
    def.color = w::Rgba{1, 2, 3, 4};
    def.maxLength = 12;
    def.layout = w::EditTextLayoutFields{2, 40, 60, 80, -20};
    def.variableName = "_root.score";
    def.initialText = QStringLiteral("<p>点数</p>").toUtf8();
    const auto movie = loadWritten(w::Tags().defineEditText(3, def).end(), swfVersion(8));
    const auto& field = definition<swf::EditText>(*movie, 3);
    EXPECT_EQ(field.bounds, (swf::Rect{-40, 4000, -40, 600}));
    EXPECT_EQ(field.fontId, 2);
    EXPECT_EQ(field.fontClass, "Embedded");
    EXPECT_EQ(field.fontHeight, 360);
    EXPECT_EQ(field.color, (swf::Rgba{1, 2, 3, 4}));
    EXPECT_EQ(field.maxLength, 12);
    EXPECT_EQ(field.layout, (swf::EditTextLayout{swf::TextAlign::Center, 40, 60, 80, -20}));
    EXPECT_EQ(field.variableName, "_root.score");
    EXPECT_EQ(field.initialText, QStringLiteral("<p>点数</p>"));
}

// A SWF 5 field holding Shift-JIS shows Japanese whatever the locale.
TEST(TextParser, OldMovieFieldTextInShiftJis) {
    struct Reset {
        ~Reset() { swf::setLegacyCodePage(std::nullopt); }
    } reset;
    w::EditTextDefinition def;
    def.variableName = shiftJisBytes(QStringLiteral("得点"));
    def.initialText = shiftJisBytes(QStringLiteral("ゲームオーバー"));
    for (const auto page : {swf::LegacyCodePage::Windows1252, swf::LegacyCodePage::ShiftJis}) {
        swf::setLegacyCodePage(page);
        const auto movie = loadWritten(w::Tags().defineEditText(3, def).end(), swfVersion(5));
        const auto& field = definition<swf::EditText>(*movie, 3);
        EXPECT_EQ(field.variableName, QStringLiteral("得点"));
        EXPECT_EQ(field.initialText, QStringLiteral("ゲームオーバー"));
    }
}

TEST(TextParser, MillionCharacterFieldAndMissingTerminator) {
    w::EditTextDefinition def;
    def.initialText = QByteArray(1'000'000, 'x');
    const auto movie = loadWritten(w::Tags().defineEditText(3, def).end());
    EXPECT_EQ(definition<swf::EditText>(*movie, 3).initialText->size(), 1'000'000);

    w::Tags unterminated;
    def.initialText = "cut";
    unterminated.defineEditText(4, def);
    const QByteArray body = unterminated.bytes().mid(6);
    const auto cut = loadWritten(w::Tags().tag(w::TagCode::DefineEditText, body.chopped(1), true).end());
    EXPECT_EQ(definition<swf::EditText>(*cut, 4).initialText, "cut");
}

}  // namespace
