// Device fonts: the names movies use mapped to installed families, characters a family lacks
// drawn by another, and one font file as the only device font.
#include "swf/text/DeviceFonts.h"

#include <gtest/gtest.h>
#include <QStandardPaths>

namespace {

using swf::text::DeviceFonts;

TEST(DeviceFonts, NamesMapToInstalledFamilies) {
    const DeviceFonts fonts;
    struct Case {
        const char* name;
        const char* first;
    };
    const Case cases[] = {
        {"_sans", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"_serif", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"_typewriter", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"_ゴシック", "Noto Sans CJK JP"},
        {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"},
        {"MS UI Gothic", "Noto Sans CJK JP"},
        {"HG丸ｺﾞｼｯｸM-PRO", "Noto Sans CJK JP"},
        {"_明朝", "Noto Serif CJK JP"},
        {"ＭＳ 明朝", "Noto Serif CJK JP"},
        {"_等幅", "Noto Sans Mono CJK JP"},
        {"DejaVu Serif", "DejaVu Serif"},  // an installed family stands for itself
        {"No Such Font", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const QStringList families = fonts.familiesFor(QString::fromUtf8(c.name));
        ASSERT_FALSE(families.isEmpty()) << c.name;
        EXPECT_EQ(families.front(), QString::fromUtf8(c.first)) << c.name;
        EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK JP"))) << "Japanese falls back for " << c.name;
    }
}

TEST(DeviceFonts, MissingCharactersFallBackInsteadOfBoxes) {
    const DeviceFonts fonts;
    const auto face = fonts.open(QStringLiteral("Arial"), false, false);
    const auto latin = face->glyphFor(U'A');
    const auto kana = face->glyphFor(U'あ');
    ASSERT_TRUE(latin && kana);
    EXPECT_EQ(latin->font, 0);
    EXPECT_GT(kana->font, 0) << "the Latin family has no kana";
    EXPECT_TRUE(face->deviceFont(kana->font)->supportsCharacter(U'あ'));
    EXPECT_GT(face->advance(*kana), 900) << "a full-width character is about an em";
    EXPECT_GT(face->ascent(), 0);
    // A character no installed font has: no glyph, rather than a box.
    EXPECT_FALSE(face->glyphFor(0x10FFFD).has_value());
}

TEST(DeviceFonts, OneFileIsTheOnlyDeviceFont) {
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (file.isEmpty()) GTEST_SKIP() << "DejaVu Sans is not installed as a file";
    const DeviceFonts only(file);
    ASSERT_TRUE(only.isValid());
    for (const char* name : {"_ゴシック", "Times New Roman", "anything"}) {
        const auto face = only.open(QString::fromUtf8(name), true, false);
        const auto a = face->glyphFor(U'a');
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(face->deviceFont(a->font)->familyName(), QStringLiteral("DejaVu Sans")) << name;
        EXPECT_FALSE(face->glyphFor(U'あ').has_value()) << "no fallback beyond the file";
    }
    EXPECT_FALSE(DeviceFonts(QStringLiteral("no-such-font.ttf")).isValid());
    EXPECT_TRUE(DeviceFonts(QString()).isValid());
}

}  // namespace
