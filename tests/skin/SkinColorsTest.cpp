// The colours a skin gives to the message of a movie that cannot be played.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "FakePlatform.h"
#include "MainWindowFixture.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "skin/SkinColors.h"
#include "skin/SkinDefinition.h"

using namespace rv;

namespace {

int luminance(const QColor& c) { return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000; }

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A sprite: an icon of `icon` in the normal (left) half, `lit` in the highlighted half.
QImage sprite(QColor back, QColor icon, QColor lit) {
    QImage image = filled({40, 20}, back);
    QPainter painter(&image);
    painter.fillRect(5, 5, 10, 10, icon);
    painter.fillRect(25, 5, 10, 10, lit);
    return image;
}

TEST(SkinColors, BackgroundIsTheBarTileAverageAndTextTheNormalIcon) {
    QImage tile = filled({1, 20}, QColor(20, 20, 20));
    QPainter(&tile).fillRect(0, 10, 1, 10, QColor(40, 60, 80));
    const MessageColors colors = skinMessageColors(tile, sprite(QColor(30, 30, 30), QColor(200, 210, 220), Qt::red));
    EXPECT_EQ(colors.background, QColor(30, 40, 50));
    EXPECT_EQ(colors.text, QColor(200, 210, 220)) << "the lit half is not the normal look";
}

struct ContrastCase {
    const char* what;
    QColor bar;
    QColor icon;
    QColor text;
};

// An icon too close to the bar in brightness gives way to white on a dark bar, black on a light one.
TEST(SkinColors, IconTooCloseToTheBarGivesWayToBlackOrWhite) {
    const ContrastCase cases[] = {
        {"dark bar, grey icon", QColor(30, 30, 30), QColor(90, 90, 90), Qt::white},
        {"light bar, pale icon", QColor(230, 230, 230), QColor(180, 180, 180), Qt::black},
        {"light bar, dark icon", QColor(230, 230, 230), QColor(40, 50, 60), QColor(40, 50, 60)},
    };
    for (const ContrastCase& c : cases) {
        const MessageColors colors = skinMessageColors(filled({4, 4}, c.bar), sprite(c.bar, c.icon, c.icon));
        EXPECT_EQ(colors.background, c.bar) << c.what;
        EXPECT_EQ(colors.text, c.text) << c.what;
    }
}

TEST(SkinColors, MissingPicturesGiveTheDefaults) {
    const MessageColors defaults;
    const MessageColors noTile = skinMessageColors(QImage(), sprite(Qt::black, Qt::white, Qt::white));
    EXPECT_EQ(noTile.background, defaults.background);
    EXPECT_EQ(noTile.text, defaults.text);
    const MessageColors noSprite = skinMessageColors(filled({4, 4}, QColor(230, 230, 230)), QImage());
    EXPECT_EQ(noSprite.background, QColor(230, 230, 230));
    EXPECT_EQ(noSprite.text, QColor(Qt::black));
}

// The bundled skins, and what the main window gives its movie control when its skin is drawn.
TEST(SkinColors, BundledSkinsGiveReadableColoursToTheMovieArea) {
    for (const char* name : {"Default", "Light"}) {
        SCOPED_TRACE(name);
        Module1 m;
        m.AppFolder = QStringLiteral(RV_SOURCE_DIR "/");
        m.Settings.SkinName = name;
        ASSERT_TRUE(LoadSkinFile(m));
        const MessageColors colors = skinMessageColors(m);
        EXPECT_GE(std::abs(luminance(colors.text) - luminance(colors.background)), 96);
        EXPECT_NE(colors.background, MessageColors().background);

        test::FakePlatform platform;
        frmMain window(m, platform);
        window.load();
        EXPECT_EQ(window.Flash->messageColors().background, colors.background);
        EXPECT_EQ(window.Flash->messageColors().text, colors.text);
    }
}

}  // namespace
