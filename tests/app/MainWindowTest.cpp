/*
 * Runs `Main` and the main window's load and close steps against a FakePlatform, with a temporary
 * folder as the program folder. Each test sets fields on the fake, such as another instance,
 * arguments, the start folder or read-only folders. It then checks Module1, the files in the
 * folders, and the fake's counters and hand-overs.
 */
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QCoreApplication>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "app/Main.h"
#include "app/Module1.h"
#include "app/Settings.h"
#include "app/frmMain.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

class MainTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::FakePlatform platform;
    Module1 m;
    // `folder.path()` ends with a separator that the platform's folder drops; `AppFolder` is still
    // expected to come back with it.
    void SetUp() override { platform.folder = folder.path().chopped(1); }
};

// `Main` returns false at once and leaves `CommandLineMovie`, `AppFolder` and the settings file
// untouched.
TEST_F(MainTest, SecondInstanceEndsBeforeReadingOrWritingAnything) {
    platform.otherInstance = true;
    platform.arguments = "/movies/intro.swf";
    EXPECT_FALSE(Main(m, platform));
    EXPECT_TRUE(m.CommandLineMovie.isEmpty());
    EXPECT_TRUE(m.AppFolder.isEmpty());
    EXPECT_FALSE(folder.exists("RV36.ini"));
}

// The second start hands its movie to the running instance, a relative path made whole from
// where it was started, and nothing when it names none; then it ends.
TEST_F(MainTest, SecondInstanceHandsItsMovieOverAndEnds) {
    // Pairs a raw argument with the single string the running instance must receive; that string
    // is empty when the argument is no movie path.
    struct HandOverCase {
        const char* arguments;
        const char* passed;
    };
    // Relative paths are joined to the start folder with a separator and ".." is kept; the
    // extension matches in any case; a quoted path counts as none.
    const HandOverCase cases[] = {{"/movies/intro.swf", "/movies/intro.swf"},
                                  {"intro.SWF", "/home/user/films/intro.SWF"},
                                  {"../a b/c.swf", "/home/user/films/../a b/c.swf"},
                                  {"", ""},
                                  {"notes.txt", ""},
                                  {"\"/movies/intro.swf\"", ""}};
    platform.otherInstance = true;
    platform.startedIn = "/home/user/films";
    for (const HandOverCase& c : cases) {
        // Cleared on each pass, so every case checks exactly one hand-over.
        platform.passedOn.clear();
        platform.arguments = c.arguments;
        EXPECT_FALSE(Main(m, platform));
        EXPECT_EQ(platform.passedOn, std::vector<QString>{c.passed}) << c.arguments;
    }
    EXPECT_FALSE(folder.exists("RV36.ini"));
}

// The settings file stays beside the program unless the program may not write there; then it
// lives in the user's configuration folder, made when needed.
TEST_F(MainTest, SettingsLiveInTheConfigurationFolderWhenTheProgramFolderIsReadOnly) {
    // The settings must end up under reel-vortex inside this folder, with both subfolders created
    // by `Main`.
    test::TempFolder config;
    platform.configFolder = config.path() + "xdg";
    platform.readOnlyFolders = {folder.path()};
    ASSERT_TRUE(Main(m, platform));
    EXPECT_FALSE(folder.exists("RV36.ini"));
    EXPECT_TRUE(config.exists("xdg/reel-vortex/RV36.ini"));
    // Saved here and read back by a separate `Main` from the configuration folder.
    m.Settings.BackgroundLevel = 7;
    ASSERT_TRUE(SaveSettings(m));
    Module1 next;
    ASSERT_TRUE(Main(next, platform));
    EXPECT_EQ(next.Settings.BackgroundLevel, 7);
    EXPECT_FALSE(folder.exists("RV36.ini"));

    // Once the program folder is writable, it gets a new file of its own with the default value,
    // and the configuration folder's copy is ignored.
    platform.readOnlyFolders.clear();
    Module1 writable;
    ASSERT_TRUE(Main(writable, platform));
    EXPECT_TRUE(folder.exists("RV36.ini"));
    EXPECT_EQ(writable.Settings.BackgroundLevel, 0) << "the program folder's own file, new";
}

TEST_F(MainTest, FirstInstanceTakesMovieFolderAndSettings) {
    platform.arguments = "/movies/intro.swf";
    ASSERT_TRUE(Main(m, platform));
    EXPECT_EQ(m.CommandLineMovie, "/movies/intro.swf");
    EXPECT_EQ(m.AppFolder, folder.path());
    EXPECT_EQ(m.Settings.SkinName, "Default");
    EXPECT_TRUE(folder.exists("RV36.ini"));
}

// A stored skin that no longer reads gives way to the default skin, so the bar keeps its buttons;
// one that reads, whatever blanks end its name, is kept.
TEST_F(MainTest, StoredSkinThatCannotBeReadFallsBackToTheDefault) {
    // A skin file lists its images one per CRLF line; the first one lands in SkinImages[0].
    folder.write("skins/Default", "tile.png\r\nback.png\r\n");
    folder.write("skins/Blue ", "blue-tile.png\r\n");
    // A missing skin and an empty name both give Default; a name with a trailing blank is kept
    // exactly.
    const std::pair<QString, QString> cases[] = {{"Gone", "Default"}, {"Blue ", "Blue "}, {"", "Default"}};
    for (const auto& [stored, used] : cases) {
        // Each case writes its settings from one module and starts a separate one, so only the
        // file carries the skin name.
        Module1 fresh;
        fresh.AppFolder = folder.path();
        fresh.Settings = defaultSettings();
        fresh.Settings.SkinName = stored;
        ASSERT_TRUE(SaveSettings(fresh));
        Module1 started;
        ASSERT_TRUE(Main(started, platform));
        EXPECT_EQ(started.Settings.SkinName, used) << stored.toStdString();
        EXPECT_EQ(started.SkinImages[0], used == "Default" ? "tile.png" : "blue-tile.png") << stored.toStdString();
    }
}

// Loading clears the hover button, applies the stored background and scale mode, plays the
// command-line movie and takes its folder as LastFolder, yielding to the platform at least once.
TEST_F(MainTest, LoadStepAppliesSettingsAndPlaysCommandLineMovie) {
    platform.arguments = "/movies/intro.swf";
    folder.write("RV36.ini", "Default,0,/old/,2,-1,9000,6000,1\r\n");
    ASSERT_TRUE(Main(m, platform));
    m.HoverButton = 3;
    frmMain window(m, platform);
    window.load();
    EXPECT_EQ(m.HoverButton, NoButton);
    EXPECT_EQ(window.Flash->backgroundColor(), -5);
    EXPECT_EQ(window.Flash->scaleMode(), 2);
    EXPECT_EQ(window.Flash->movie(), "/movies/intro.swf");
    EXPECT_EQ(m.Settings.LastFolder, "/movies/");
    EXPECT_GE(platform.yields, 1);
}

// An argument without a folder part leaves the stored LastFolder as it was.
TEST_F(MainTest, CommandLineMovieWithoutFolderKeepsLastFolder) {
    platform.arguments = "intro.swf";
    folder.write("RV36.ini", "Default,0,/old/,0,0,8500,7000,1\r\n");
    ASSERT_TRUE(Main(m, platform));
    frmMain window(m, platform);
    window.load();
    EXPECT_EQ(window.Flash->movie(), "intro.swf");
    EXPECT_EQ(m.Settings.LastFolder, "/old/");
}

// Closing stops the movie, frees the pointer once, ends the process once and writes the changed
// settings back.
TEST_F(MainTest, ClosingStopsFreesSavesAndEnds) {
    ASSERT_TRUE(Main(m, platform));
    frmMain window(m, platform);
    window.load();
    window.show();
    window.Flash->setMovie("/movies/intro.swf");
    window.Flash->play();
    m.Settings.BackgroundLevel = -1;
    m.Settings.LastFolder = "/changed/";
    window.close();
    EXPECT_FALSE(window.Flash->isRunning());
    EXPECT_EQ(platform.pointerFrees, 1);
    EXPECT_EQ(platform.processEnds, 1);
    // The window the user never resized writes back exactly the size it was given.
    EXPECT_EQ(folder.read("RV36.ini"), QByteArray("Default,0,/changed/,0,-1,8500,7000,1\r\n"));
}

// Points `AppFolder` at a folder that does not exist, so saving fails, yet the process still ends
// once.
TEST_F(MainTest, ClosingEndsEvenWhenSettingsCannotBeWritten) {
    ASSERT_TRUE(Main(m, platform));
    frmMain window(m, platform);
    window.load();
    m.AppFolder = folder.path() + "gone/";
    window.close();
    EXPECT_EQ(platform.processEnds, 1);
}

}  // namespace
