// DefineFont 1-3 and the tags that add to fonts, read back from movies the writer builds;
// fonts that lie about their sizes keep what can be read.
#include "../TextFixtures.h"
#include "../WrittenMovie.h"
#include "swf/format/FontParser.h"
#include "swf/io/LegacyText.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_swf;

struct ResetCodePage {
    ~ResetCodePage() { swf::setLegacyCodePage(std::nullopt); }
};

TEST(FontParser, DefineFont2And3KeepEveryField) {
    struct Variant {
        int version;
        bool wideOffsets;
        bool wideCodes;
    };
    for (const Variant v :
         {Variant{2, false, true}, Variant{2, true, false}, Variant{3, false, true}, Variant{3, true, true}}) {
        SCOPED_TRACE(testing::Message() << "DefineFont" << v.version << " wide offsets " << v.wideOffsets);
        w::FontDefinition def = boxFont("AVé", 512, v.version == 3 ? 20480 : 1024);
        def.name = QStringLiteral("Grotesk").toUtf8();
        def.bold = true;
        def.smallText = true;
        def.language = 1;
        def.wideOffsets = v.wideOffsets;
        def.wideCodes = v.wideCodes;
        def.layout->leading = -12;
        def.layout->kerning = {{'A', 'V', -80}};
        const auto movie = loadWritten(w::Tags().defineFont2(7, def, v.version).end());
        const auto& font = definition<swf::Font>(*movie, 7);
        EXPECT_EQ(font.version, v.version);
        EXPECT_EQ(font.name, "Grotesk");
        EXPECT_TRUE(font.bold);
        EXPECT_FALSE(font.italic);
        EXPECT_TRUE(font.smallText);
        EXPECT_EQ(font.language, 1);
        EXPECT_EQ(font.unitsPerEm(), v.version == 3 ? 20480 : 1024);
        ASSERT_EQ(font.glyphs.size(), 3u);
        EXPECT_EQ(font.glyphs[2].code, u'é');
        EXPECT_EQ(font.glyphs[1].advance, def.glyphs[1].advance);
        EXPECT_EQ(font.glyphs[0].bounds->xMax, def.glyphs[0].bounds.xMax);
        EXPECT_EQ(swf::glyphOutline(font.glyphs[0]).size(), 5u);  // a style change and four edges
        ASSERT_TRUE(font.metrics);
        EXPECT_EQ(font.metrics->ascent, def.layout->ascent);
        EXPECT_EQ(font.metrics->leading, -12);
        ASSERT_EQ(font.kerning.size(), 1u);
        EXPECT_EQ(font.kerning[0], (swf::KerningPair{u'A', u'V', -80}));
        EXPECT_TRUE(font.hasOutlines());
        EXPECT_TRUE(movie->problems.empty());
    }
}

// Old movies: a DefineFont whose names and codes come from DefineFontInfo in the author's code
// page. A Shift-JIS font's name and codes read as Japanese under any locale.
TEST(FontParser, FontInfoOfOldMoviesDecodesCodePages) {
    ResetCodePage reset;
    w::FontDefinition ansi;
    ansi.name = "Arial";
    ansi.ansi = true;
    ansi.wideCodes = false;
    ansi.glyphs = {{boxGlyph(400, 600), 'a', 0, {}}, {boxGlyph(400, 600), 0xE9, 0, {}}};
    w::FontDefinition japanese;
    japanese.name = shiftJisBytes(QStringLiteral("ＭＳ ゴシック"));
    japanese.shiftJis = true;
    japanese.glyphs = {{boxGlyph(400, 600), 0x82A0, 0, {}}, {boxGlyph(400, 600), 'x', 0, {}}};
    for (const auto page : {swf::LegacyCodePage::Windows1252, swf::LegacyCodePage::ShiftJis}) {
        swf::setLegacyCodePage(page);
        w::Tags tags;
        tags.defineFont(1, {ansi.glyphs[0].outline, ansi.glyphs[1].outline}).defineFontInfo(1, ansi);
        tags.defineFont(2, {japanese.glyphs[0].outline, japanese.glyphs[1].outline}).defineFontInfo(2, japanese);
        const auto movie = loadWritten(tags.end(), swfVersion(5));
        const auto& latin = definition<swf::Font>(*movie, 1);
        EXPECT_EQ(latin.name, "Arial");
        EXPECT_TRUE(latin.ansi);
        EXPECT_EQ(latin.glyphs[0].code, u'a');
        // A byte of the author's code page: Windows-1252 here, whatever the locale, as it is
        // not valid Shift-JIS on its own.
        EXPECT_EQ(latin.glyphs[1].code, u'é');
        const auto& gothic = definition<swf::Font>(*movie, 2);
        EXPECT_EQ(gothic.name, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_TRUE(gothic.shiftJis);
        EXPECT_EQ(gothic.glyphs[0].code, u'あ');
        EXPECT_EQ(gothic.glyphs[1].code, u'x');
    }
}

// A device font's static text: DefineFont without outlines, its codes in DefineFontInfo2.
TEST(FontParser, FontInfoGivesCodesToAFontWithoutGlyphs) {
    w::FontDefinition def;
    def.name = QStringLiteral("_ゴシック").toUtf8();
    def.language = 2;
    def.glyphs = {{{}, u'日', 0, {}}, {{}, u'本', 0, {}}};
    const auto movie = loadWritten(w::Tags().defineFont(3, {}).defineFontInfo(3, def, 2).end(), swfVersion(6));
    const auto& font = definition<swf::Font>(*movie, 3);
    EXPECT_EQ(font.name, QStringLiteral("_ゴシック"));
    EXPECT_EQ(font.language, 2);
    ASSERT_EQ(font.glyphs.size(), 2u);
    EXPECT_EQ(font.glyphs[1].code, u'本');
    EXPECT_FALSE(font.hasOutlines());
}

// Outlines are decoded when drawn; whether a font has any is read from each glyph's first record.
TEST(FontParser, AFontHasOutlinesWhenAGlyphHasARecord) {
    w::Shape moveOnly;
    moveOnly.moveTo(10, 10);
    const struct {
        std::vector<w::Shape> glyphs;
        bool hasOutlines;
    } cases[] = {{{w::Shape{}, w::Shape{}}, false}, {{w::Shape{}, moveOnly}, true}, {{boxGlyph(100, 100)}, true}};
    for (const auto& c : cases) {
        const auto movie = loadWritten(w::Tags().defineFont(5, c.glyphs).end());
        const auto& font = definition<swf::Font>(*movie, 5);
        ASSERT_EQ(font.glyphs.size(), c.glyphs.size());
        EXPECT_EQ(font.hasOutlines(), c.hasOutlines);
        EXPECT_EQ(!swf::glyphOutline(font.glyphs.back()).empty(), c.hasOutlines);
    }
}

TEST(FontParser, NamesZonesAndRenderSettings) {
    const std::vector<w::GlyphAlignZones> zones = {{{{0.5f, 0.25f}, {-1.0f, 2.0f}}, true, false},
                                                   {{{0, 0}, {0.125f, 0.75f}}, false, true}};
    const auto movie = loadWritten(w::Tags()
                                       .defineFont2(4, boxFont("ab"), 3)
                                       .defineFontName(4, "Grotesk Bold", "(c) nobody")
                                       .defineFontAlignZones(4, 2, zones)
                                       .csmTextSettings(9, 1, 2, 0.5f, -1.25f)
                                       .end(),
                                   swfVersion(8));
    const auto& font = definition<swf::Font>(*movie, 4);
    EXPECT_EQ(font.displayName, "Grotesk Bold");
    EXPECT_EQ(font.copyright, "(c) nobody");
    EXPECT_EQ(font.alignZoneHint, 2);
    ASSERT_EQ(font.alignZones.size(), 2u);
    EXPECT_EQ(font.alignZones[0].zones[0], (swf::AlignZone{0.5f, 0.25f}));
    EXPECT_EQ(font.alignZones[0].zones[1], (swf::AlignZone{-1.0f, 2.0f}));
    EXPECT_TRUE(font.alignZones[0].alignX);
    EXPECT_TRUE(font.alignZones[1].alignY);
    EXPECT_EQ(font.alignZones[1].zones[1], (swf::AlignZone{0.125f, 0.75f}));
    EXPECT_EQ(movie->textRenderSettings.at(9), (swf::TextRenderSettings{9, 1, 2, 0.5f, -1.25f}));
}

TEST(FontParser, TagsForMissingFontsAreProblemsNotFailures) {
    w::FontDefinition def = boxFont("a");
    const auto movie =
        loadWritten(w::Tags().defineFontInfo(40, def).defineFontName(41, "x", "").defineShape(1, w::Shape{}).end());
    EXPECT_EQ(movie->problems.size(), 2u);
    EXPECT_NE(movie->character(1), nullptr);
}

// Malformed fonts, written byte by byte: counts that lie and offsets outside the tag.
TEST(FontParser, LyingFontsKeepWhatCanBeRead) {
    // Two real glyphs, but the count says 300 and the code table offset points past the end.
    w::Tags real;
    real.defineFont2(1, boxFont("ab"));
    QByteArray body = real.bytes().mid(6);  // after the long tag header
    const int countAt = 2 + 1 + 1 + 1 + 5;  // id, flags, language, name length, "Boxes"
    body[countAt] = char(300 & 0xFF);
    body[countAt + 1] = char(300 >> 8);
    const auto lyingCount = loadWritten(w::Tags().tag(w::TagCode::DefineFont2, body, true).end());
    const auto& font = definition<swf::Font>(*lyingCount, 1);
    EXPECT_LE(font.glyphs.size(), 300u);

    // DefineFont whose second offset points far outside the tag: that glyph is empty.
    w::Tags two;
    two.defineFont(2, {boxGlyph(100, 100), boxGlyph(200, 200)});
    QByteArray font1 = two.bytes().mid(6);
    font1[4] = char(0xF0);
    font1[5] = char(0x7F);
    const auto outside = loadWritten(w::Tags().tag(w::TagCode::DefineFont, font1, true).end());
    const auto& broken = definition<swf::Font>(*outside, 2);
    ASSERT_EQ(broken.glyphs.size(), 2u);
    EXPECT_FALSE(swf::glyphOutline(broken.glyphs[0]).empty());
    EXPECT_TRUE(swf::glyphOutline(broken.glyphs[1]).empty());

    // A count of 65535 in a tag of a few bytes, and a font that is only its id.
    const QByteArray huge("\x03\x00\x80\x00\x00\xFF\xFF\x00", 8);
    const auto hugeCount = loadWritten(w::Tags()
                                           .tag(w::TagCode::DefineFont3, huge, true)
                                           .tag(w::TagCode::DefineFont, QByteArray("\x04\x00", 2))
                                           .end());
    EXPECT_NE(hugeCount->character(3), nullptr);
    EXPECT_TRUE(definition<swf::Font>(*hugeCount, 4).glyphs.empty());
}

TEST(FontParser, GlyphCodesOfOldMovies) {
    ResetCodePage reset;
    swf::setLegacyCodePage(swf::LegacyCodePage::Windows1252);
    struct Case {
        std::uint16_t code;
        bool shiftJis;
        int version;
        char16_t expected;
    };
    const Case cases[] = {
        {'A', false, 5, u'A'},     {0x80, false, 5, u'€'}, {0x82A0, true, 5, u'あ'},     {0x82A0, false, 5, u'あ'},
        {0x3042, false, 6, u'あ'}, {0xB1, true, 5, u'ｱ'},  {0xFFFF, true, 5, u'\uFFFD'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(swf::glyphCodeToUnicode(c.code, c.shiftJis, c.version), c.expected)
            << std::hex << c.code << " version " << c.version;
}

}  // namespace
