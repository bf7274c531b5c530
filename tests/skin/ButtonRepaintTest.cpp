// The bar after a button command: the button goes back to its normal look, except the step
// buttons and the menu button. Drawn with the bundled skin, read from the source tree.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/Module1.h"
#include "app/frmMain.h"
#include "skin/BarGeometry.h"
#include "skin/PictureBox.h"
#include "skin/SkinDefinition.h"

using namespace rv;

namespace {

class ButtonRepaintTest : public test::MainWindowFixture {
protected:
    void SetUp() override {
        m.AppFolder = QStringLiteral(RV_SOURCE_DIR "/");  // the bundled skin
        m.Settings.SkinName = "Default";
        ASSERT_TRUE(LoadSkinFile(m));
        makeWindow();
        window->load();
        window->show();
    }
    QImage strip() const {
        const int tpp = platform.twipsPerPixel();
        return window->picBar1->surface().copy(0, 0, m.ButtonStripWidth / tpp, window->picBar1->height());
    }
    void releaseOn(int button) {
        m.HoverButton = button;
        emit window->picBar1->mouseReleased(QPoint(1, 1), Qt::LeftButton);
    }
};

TEST_F(ButtonRepaintTest, CommandButtonsGoBackToNormalStepButtonsStayLit) {
    const QImage normal = strip();
    for (int button : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(button);
        window->PaintButton(button, ButtonLook::Highlighted);
        const QImage lit = strip();
        ASSERT_NE(lit, normal);
        releaseOn(button);
        EXPECT_EQ(strip(), button == 0 || button == 4 ? lit : normal);
        window->PaintButton(button, ButtonLook::Normal);
    }
}

}  // namespace
