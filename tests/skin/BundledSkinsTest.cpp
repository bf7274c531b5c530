// The skins and the icon shipped in the repository: every picture loads and the pictures of a
// skin fit each other, so that the bars meet without gaps.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTest>

#include "FakePlatform.h"
#include "app/frmMain.h"
#include "skin/PictureBox.h"

#include "app/Module1.h"
#include "skin/BarGeometry.h"
#include "skin/ImageBox.h"
#include "skin/SkinDefinition.h"

using namespace rv;

namespace {

TEST(BundledSkins, EveryPictureLoadsAndThePicturesFit) {
    for (const char* name : {"Default", "Light"}) {
        Module1 m;
        m.AppFolder = QStringLiteral(RV_SOURCE_DIR "/");
        m.Settings.SkinName = name;
        ASSERT_TRUE(LoadSkinFile(m)) << name;
        ImageBox imgTemp;
        QSize sizes[SkinSlotCount];
        for (int slot = 0; slot < SkinSlotCount; ++slot) {
            ASSERT_TRUE(LoadSkinPicture(m, imgTemp, slot)) << name << " slot " << slot;
            sizes[slot] = imgTemp.pictureSizeTwips(15);
        }
        const int barHeight = sizes[0].height();
        for (int slot = 1; slot <= 8; ++slot) {
            EXPECT_EQ(sizes[slot].height(), barHeight) << name << " sprite " << slot;
            EXPECT_EQ(sizes[slot].width() % 30, 0) << name << " sprite " << slot << ": two whole-pixel halves";
        }
        EXPECT_EQ(sizes[9].width(), sizes[10].width()) << name << ": side tile and bottom piece";
        EXPECT_GT(sizes[10].height(), 2 * barHeight) << name << ": the least window still shows a movie";
    }
}

TEST(BundledSkins, SwitchingFromDefaultToLightRedrawsTheBars) {
    test::FakePlatform platform;
    Module1 m;
    m.AppFolder = QStringLiteral(RV_SOURCE_DIR "/");
    m.Settings.SkinName = "Default";
    ASSERT_TRUE(LoadSkinFile(m));
    frmMain window(m, platform);
    window.load();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int darkTile = qGray(window.picBar1->surface().pixel(window.picBar1->width() - 20, 20));
    EXPECT_EQ(m.ButtonStripWidth, 8 * 40 * 15);
    EXPECT_EQ(m.MinWindowHeight, 200 * 15);

    m.Settings.SkinName = "Light";
    ASSERT_TRUE(LoadSkinFile(m));
    window.DrawButtonStrip();
    EXPECT_EQ(m.ButtonStripWidth, 8 * 44 * 15);
    EXPECT_EQ(m.MinWindowHeight, 220 * 15);
    EXPECT_EQ(window.picBar1->height(), 44);
    EXPECT_EQ(window.picBar2->width(), 18);
    const int lightTile = qGray(window.picBar1->surface().pixel(window.picBar1->width() - 20, 20));
    EXPECT_GT(lightTile, darkTile + 100);
}

TEST(BundledSkins, IconHoldsTheUsualSizes) {
    QImageReader reader(QStringLiteral(RV_SOURCE_DIR "/assets/RV36.ico"));
    std::vector<int> widths;
    do {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), image.height());
        EXPECT_TRUE(image.hasAlphaChannel());
        widths.push_back(image.width());
    } while (reader.jumpToNextImage());
    for (int size : {16, 32, 48, 256}) EXPECT_NE(std::find(widths.begin(), widths.end(), size), widths.end()) << size;
    EXPECT_FALSE(QImage(QStringLiteral(RV_SOURCE_DIR "/assets/RV36.png")).isNull());
}

}  // namespace
