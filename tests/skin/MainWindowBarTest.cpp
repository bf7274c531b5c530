// The main window with a small skin made of plain colours, read back pixel by pixel.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include "MainWindowFixture.h"
#include "TempFolder.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "skin/ImageBox.h"
#include "skin/PictureBox.h"
#include "skin/SkinDefinition.h"

using namespace rv;

namespace {

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return png(image);
}

QColor normalLook(int button) { return QColor(10 + 20 * button, 40, 60); }
QColor highlightedLook(int button) { return QColor(10 + 20 * button, 200, 60); }
const QColor BarTile(90, 90, 200);
const QColor SideTile(200, 90, 90);
const QColor SidePiece(240, 240, 0);

// Sprites 10 x 6 pixels (150 x 90 twips): buttons of 75 twips, a strip of 600 twips (40 pixels).
// Bar tile 4 x 6, side tile 3 x 5, bottom piece 3 x 20 pixels.
void writeColourSkin(const test::TempFolder& folder, const QString& name) {
    QByteArray definition = "tile.png\r\n";
    for (int i = 0; i < ButtonCount; ++i) {
        QImage sprite(10, 6, QImage::Format_RGB32);
        sprite.fill(normalLook(i));
        for (int y = 0; y < 6; ++y)
            for (int x = 5; x < 10; ++x) sprite.setPixelColor(x, y, highlightedLook(i));
        folder.write(QString("skins/b%1.png").arg(i), png(sprite));
        definition += "b" + QByteArray::number(i) + ".png\r\n";
    }
    definition += "side.png\r\npiece.png\r\n";
    folder.write("skins/" + name, definition);
    folder.write("skins/tile.png", solid({4, 6}, BarTile));
    folder.write("skins/side.png", solid({3, 5}, SideTile));
    folder.write("skins/piece.png", solid({3, 20}, SidePiece));
}

class MainWindowBarTest : public test::MainWindowFixture {
protected:
    void SetUp() override {
        m.Settings.SkinName = "Colours";
        m.Settings.WindowWidth = 3000;  // 200 x 150 pixels
        m.Settings.WindowHeight = 2250;
        writeColourSkin(folder, "Colours");
    }

    void open() {
        LoadSkinFile(m);
        makeWindow();
        window->load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QColor bar1(int x, int y = 2) const { return window->picBar1->surface().pixelColor(x, y); }
    QColor bar2(int x, int y) const { return window->picBar2->surface().pixelColor(x, y); }

    void moveOverBar(int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 2), window->picBar1->mapToGlobal(QPointF(x, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picBar1, &move);
    }
    QSize outerSize() const { return window->frameGeometry().size(); }
};

TEST_F(MainWindowBarTest, LoadDrawsTheStripInItsNormalLook) {
    LoadSkinFile(m);
    frmMain w(m, platform);
    w.load();
    EXPECT_EQ(m.ButtonWidths, (std::array<std::int32_t, 8>{75, 75, 75, 75, 75, 75, 75, 75}));
    EXPECT_EQ(m.ButtonStripWidth, 600);
    EXPECT_EQ(m.MinWindowHeight, 0) << "no layout before the window is shown";
    EXPECT_EQ(w.picBar1->height(), 6);
    EXPECT_EQ(w.picBar2->width(), 3) << "the side tile's width until the first layout";
    for (int i = 0; i < ButtonCount; ++i) {
        EXPECT_EQ(w.picBar1->surface().pixelColor(5 * i, 0), normalLook(i)) << i;
        EXPECT_EQ(w.picBar1->surface().pixelColor(5 * i + 4, 5), normalLook(i)) << i;
    }
    EXPECT_TRUE(w.imgTemp->isHidden());
    EXPECT_TRUE(w.picWall->isHidden());
    EXPECT_EQ(w.findChild<ImageBox*>("imgTemp"), w.imgTemp);
    EXPECT_EQ(w.findChild<PictureBox*>("picWall"), w.picWall);
}

TEST_F(MainWindowBarTest, FirstDisplayLaysTheWindowOut) {
    open();
    ASSERT_NE(outerSize(), window->size()) << "the window has a frame";
    EXPECT_EQ(outerSize(), QSize(200, 150)) << "the stored size is the outer size, frame included";
    const QSize inner = window->size();
    EXPECT_EQ(window->picBar1->geometry(), QRect(0, inner.height() - 6, inner.width() - 3, 6));
    EXPECT_EQ(window->picBar2->geometry(), QRect(inner.width() - 3, 0, 3, inner.height()));
    EXPECT_EQ(window->Flash->geometry(), QRect(0, 0, inner.width() - 3, inner.height() - 6));
    EXPECT_EQ(m.MinWindowHeight, 300);

    EXPECT_EQ(bar1(39), normalLook(7)) << "the buttons stay";
    for (int x : {40, 45, inner.width() - 4}) EXPECT_EQ(bar1(x), BarTile) << x;
    const int h = inner.height();
    EXPECT_EQ(bar2(1, h - 1), SidePiece);
    EXPECT_EQ(bar2(2, h - 20), SidePiece);
    EXPECT_EQ(bar2(0, h - 21), SideTile);
    EXPECT_EQ(bar2(2, 0), SideTile);

    EXPECT_EQ(m.Settings.WindowWidth, outerSize().width() * 15);
    EXPECT_EQ(m.Settings.WindowHeight, outerSize().height() * 15);
}

TEST_F(MainWindowBarTest, StoredSizeOfNothingStillShowsAWindow) {
    m.Settings.WindowWidth = -50;
    m.Settings.WindowHeight = 0;
    open();
    EXPECT_GE(outerSize().height(), 32) << "at least a caption bar";
    EXPECT_GE(outerSize().width(), 43) << "the first layout gives it the strip's width";
    EXPECT_GT(window->size().height(), 0);
}

// A huge stored size (a file edited by hand or broken) opens a window no larger than the screen
// lets it be, quickly and with bars of bounded size; closing stores that size.
TEST_F(MainWindowBarTest, HugeStoredSizeIsBoundedByTheScreen) {
    platform.available = QSize(800, 560);
    m.Settings.WindowWidth = 100'000;
    m.Settings.WindowHeight = 100'000;
    open();
    EXPECT_LE(outerSize().width(), 800);
    EXPECT_LE(outerSize().height(), 560);
    EXPECT_LE(m.Settings.WindowWidth, 800 * 15);
    EXPECT_LE(m.Settings.WindowHeight, 560 * 15);
}

// However large a picture box is made, its drawing surface stays bounded.
TEST(PictureBoxSurface, StaysBoundedForAHugeBox) {
    PictureBox box;
    box.resize(20'000, 10);
    box.drawPicture(QImage(4, 4, QImage::Format_RGB32), QPoint(40'000, 10), QRect(0, 0, 4, 4));
    EXPECT_LE(box.surface().width(), 8192);
    EXPECT_LE(box.surface().height(), 8192);
}

TEST_F(MainWindowBarTest, HoverLightsOneButtonAtATime) {
    open();
    moveOverBar(7);
    EXPECT_EQ(m.HoverButton, 1);
    EXPECT_EQ(bar1(7), highlightedLook(1));
    EXPECT_EQ(bar1(2), normalLook(0));

    moveOverBar(20);  // 300 twips: the right edge of button 3
    EXPECT_EQ(m.HoverButton, 3);
    EXPECT_EQ(bar1(7), normalLook(1));
    EXPECT_EQ(bar1(17), highlightedLook(3));

    moveOverBar(41);  // over the tiles
    EXPECT_EQ(m.HoverButton, NoButton);
    EXPECT_EQ(bar1(17), normalLook(3));
    EXPECT_EQ(bar1(41), BarTile);
}

TEST_F(MainWindowBarTest, ButtonsDoNotLightInModeTwoYetTheyAreTracked) {
    m.Settings.ButtonAnimation = 2;
    open();
    moveOverBar(12);
    EXPECT_EQ(m.HoverButton, 2);
    EXPECT_EQ(bar1(12), normalLook(2));
}

TEST_F(MainWindowBarTest, RedrawnStripKeepsHoverButton) {
    open();
    moveOverBar(7);
    window->DrawButtonStrip();
    EXPECT_EQ(bar1(7), normalLook(1));
    EXPECT_EQ(m.HoverButton, 1);
    moveOverBar(8);
    EXPECT_EQ(bar1(8), normalLook(1)) << "lights again only after another button";
    moveOverBar(12);
    moveOverBar(8);
    EXPECT_EQ(bar1(8), highlightedLook(1));
}

TEST_F(MainWindowBarTest, TooSmallWindowSpringsBackToTheSkinsMinimum) {
    open();
    const QSize frame = outerSize() - window->size();
    window->resize(10, 10);
    EXPECT_EQ(outerSize(), QSize(43, 20)) << "strip 40 + side bar 3 wide, bottom piece 20 high";
    EXPECT_EQ(window->picBar1->width(), 40 - frame.width()) << "the bar is narrower than the strip by the frame";
    EXPECT_EQ(m.Settings.WindowWidth, 43 * 15);
    EXPECT_EQ(m.Settings.WindowHeight, 20 * 15);
}

TEST_F(MainWindowBarTest, MaximisedSizeIsNotRemembered) {
    open();
    window->resize(300, 200);
    const QSize normal = outerSize() * 15;
    window->showMaximized();
    QTest::qWait(0);
    ASSERT_TRUE(window->isMaximized());
    EXPECT_EQ(window->picBar2->x(), window->width() - 3) << "the layout fills the maximised client area";
    EXPECT_EQ(QSize(m.Settings.WindowWidth, m.Settings.WindowHeight), normal);

    window->showNormal();
    QTest::qWait(0);
    EXPECT_EQ(QSize(m.Settings.WindowWidth, m.Settings.WindowHeight), normal);
    EXPECT_EQ(window->picBar2->x(), window->width() - 3);
}

TEST_F(MainWindowBarTest, AnotherSkinRedrawsWithItsOwnSizes) {
    open();
    folder.write("skins/wide.png", solid({16, 8}, Qt::white));
    folder.write("skins/Wide", "\r\nwide.png\r\n");
    m.Settings.SkinName = "Wide";
    ASSERT_TRUE(LoadSkinFile(m));
    window->DrawButtonStrip();
    EXPECT_EQ(m.ButtonWidths[0], 120);
    EXPECT_EQ(m.ButtonStripWidth, 120 + 7 * 75);
    EXPECT_EQ(bar1(7), QColor(Qt::white));
    EXPECT_EQ(window->picBar1->height(), 6) << "the layout gives the bar the tile's height again";
}

TEST_F(MainWindowBarTest, StripWiderThanTheBarAtLoadShowsWholeOnceLaidOut) {
    QImage sprite(120, 6, QImage::Format_RGB32);  // 60-pixel buttons: a strip of 480, wider than the bar at load
    sprite.fill(Qt::cyan);
    folder.write("skins/big.png", png(sprite));
    folder.write("skins/Big",
                 "tile.png\r\nbig.png\r\nbig.png\r\nbig.png\r\nbig.png\r\nbig.png\r\nbig.png\r\n"
                 "big.png\r\nbig.png\r\nside.png\r\npiece.png\r\n");
    m.Settings.SkinName = "Big";
    m.Settings.WindowWidth = 9000;
    open();
    ASSERT_GT(window->picBar1->width(), 480);
    EXPECT_EQ(bar1(479), QColor(Qt::cyan));
    EXPECT_EQ(bar1(480), BarTile);
}

TEST_F(MainWindowBarTest, BrokenSkinsStillOpenTheWindow) {
    folder.write("skins/text.png", "this is not a picture");
    const struct {
        const char* name;
        QByteArray definition;
    } cases[] = {
        {"MissingPictures", "nothing.png\r\nnone.png\r\n"},
        {"EmptySlots", "tile.png\r\n\r\n\r\nb2.png\r\n"},
        {"TenLines",
         "tile.png\r\nb0.png\r\nb1.png\r\nb2.png\r\nb3.png\r\nb4.png\r\nb5.png\r\nb6.png\r\nb7.png\r\n"
         "side.png\r\n"},
        {"NotPictures", "text.png\r\ntext.png\r\ntext.png\r\n\r\n\r\n\r\n\r\n\r\n\r\ntext.png\r\ntext.png\r\n"},
        {"NoSuchSkin", {}},
    };
    for (const auto& c : cases) {
        Module1 fresh;
        m = fresh;
        m.AppFolder = folder.path();
        m.Settings.SkinName = c.name;
        if (!c.definition.isNull()) folder.write(QString("skins/") + c.name, c.definition);
        open();
        EXPECT_TRUE(window->isVisible()) << c.name;
        for (int x = 0; x < window->picBar1->width(); x += 3) moveOverBar(x);
        window->resize(5, 5);
        window->showMaximized();
        window->showNormal();
        window->DrawButtonStrip();
        window.reset();
    }
}

TEST_F(MainWindowBarTest, TenLineSkinUsesThePictureBeforeForTheMissingPiece) {
    folder.write(
        "skins/TenLines",
        "tile.png\r\nb0.png\r\nb1.png\r\nb2.png\r\nb3.png\r\nb4.png\r\nb5.png\r\nb6.png\r\nb7.png\r\nside.png\r\n");
    m.Settings.SkinName = "TenLines";
    open();
    EXPECT_EQ(window->picBar2->width(), 4) << "the bar tile, the last picture loaded, stands in for the piece";
    EXPECT_EQ(m.MinWindowHeight, 90);
}

}  // namespace
