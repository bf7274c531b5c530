#include <gtest/gtest.h>

#include "FakeMainWindowView.h"
#include "FakeMovie.h"
#include "FakePlatform.h"
#include "app/Module1.h"
#include "skin/MiscMenuCommands.h"

using namespace rv;

namespace {

TEST(MiscMenuCommandsTest, FullScreenBeepsWithoutAnOpenedMovie) {
    Module1 m;
    test::FakePlatform platform;
    test::FakeMainWindowView view;
    FullScreenCommand(m, platform, view);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(view.fullScreenShows, 0);
    m.CurrentMovie = "/movies/intro.swf";
    FullScreenCommand(m, platform, view);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(view.fullScreenShows, 1);
}

TEST(MiscMenuCommandsTest, OptionsHaltTheMovieAndYieldBeforeTheDialogShows) {
    test::FakePlatform platform;
    test::FakeMovie flash;
    test::FakeMainWindowView view;
    flash.path = "/movies/intro.swf";
    platform.atYield(1, [&] { EXPECT_EQ(view.optionShows, 0); });
    OptionsCommand(platform, flash, view);
    EXPECT_EQ(flash.log, (QStringList{"FrameNum=-1", "Stop"}));
    EXPECT_EQ(platform.yields, 1);
    EXPECT_EQ(view.optionShows, 1);
}

TEST(MiscMenuCommandsTest, VersionBoxHasThreeLinesAnOkButtonAndNoIcon) {
    test::FakePlatform platform;
    VersionCommand(platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages.front();
    EXPECT_EQ(box.text, QStringLiteral("REEL VORTEX\r\nバージョン 3.61\r\n作者：The Quorvane"));
    EXPECT_EQ(box.title, QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::None);
}

}  // namespace
