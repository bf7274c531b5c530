#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/Module1.h"
#include "options/OptionSteps.h"
#include "options/OptionTarget.h"

using namespace rv;

namespace {

// One log for the platform and the main window, so the order of everything OK does shows.
class RecordingPlatform : public test::FakePlatform {
public:
    explicit RecordingPlatform(QStringList& log) : log_(log) {}
    void yield() override {
        log_.append("yield");
        FakePlatform::yield();
    }
    void setHourglass(bool busy) override {
        log_.append(busy ? "hourglass" : "pointer");
        FakePlatform::setHourglass(busy);
    }

private:
    QStringList& log_;
};

class RecordingTarget : public OptionTarget {
public:
    RecordingTarget(QStringList& log, Module1& m) : log_(log), m_(m) {}
    void stopMovie() override { log_.append("stop"); }
    void playMovie() override { log_.append("play"); }
    void setScaleMode(std::int32_t mode) override { log_.append(QString("scale %1").arg(mode)); }
    void setBackgroundColor(std::int32_t color) override { log_.append(QString("background %1").arg(color)); }
    bool loadSkin() override {
        log_.append("load " + m_.Settings.SkinName);
        if (!readableSkins.contains(m_.Settings.SkinName)) {
            m_.SkinImages.fill("half-read.bmp");  // a failed read may leave the slots in any state
            return false;
        }
        m_.SkinImages.fill(m_.Settings.SkinName + ".bmp");
        return true;
    }
    void drawButtonStrip() override { log_.append("draw"); }
    void layOut() override { log_.append("layout"); }

    QStringList readableSkins{"Default", "Blue"};

private:
    QStringList& log_;
    Module1& m_;
};

Settings settingsWith(QString skin, int animation, int display, int level, int skip) {
    Settings s;
    s.SkinName = std::move(skin);
    s.ButtonAnimation = animation;
    s.DisplayMode = display;
    s.BackgroundLevel = level;
    s.SkipDuplicateNames = skip;
    return s;
}

TEST(OptionLoad, SelectsWhatTheSettingsHold) {
    const QStringList skins{"Blue", "Default", "default"};
    struct Case {
        const char* what;
        Settings settings;
        OptionDialogState expected;
    };
    const Case cases[] = {
        {"defaults", settingsWith("Default", 0, 0, 0, 1), {1, 0, 0, 0, true}},
        {"display 1, animation 1", settingsWith("Blue", 1, 1, 51, 0), {0, 1, 1, 51, false}},
        {"display 2, level -1", settingsWith("default", 2, 2, -1, 1), {2, 2, 2, -1, true}},
        {"display 7 selects nothing", settingsWith("Default", 0, 7, 0, 1), {1, NoSelection, 0, 0, true}},
        {"display -1 selects nothing", settingsWith("Default", 0, -1, 0, 1), {1, NoSelection, 0, 0, true}},
        {"animation 5 means never", settingsWith("Default", 5, 0, 0, 1), {1, 0, 2, 0, true}},
        {"animation -1 means never", settingsWith("Default", -1, 0, 0, 1), {1, 0, 2, 0, true}},
        {"unlisted skin selects nothing", settingsWith("Gone", 0, 0, 0, 1), {NoSelection, 0, 0, 0, true}},
        {"skin names compare exactly", settingsWith("DEFAULT", 0, 0, 0, 1), {NoSelection, 0, 0, 0, true}},
        {"empty skin name", settingsWith("", 0, 0, 0, 1), {NoSelection, 0, 0, 0, true}},
        {"level above the bar", settingsWith("Default", 0, 0, 2147483647, 1), {1, 0, 0, 51, true}},
        {"level below the bar", settingsWith("Default", 0, 0, -40000, 1), {1, 0, 0, -1, true}},
        {"any non-zero skip value is checked", settingsWith("Default", 0, 0, 0, -1), {1, 0, 0, 0, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(loadedOptionState(c.settings, skins), c.expected) << c.what;
}

TEST(OptionStore, ListsWithoutSelectionKeepTheirSettings) {
    struct Case {
        const char* what;
        OptionChoices choices;
        Settings expected;
    };
    const Settings before = settingsWith("Default", 5, 7, 10, 1);
    const Case cases[] = {
        {"all chosen", {"Blue", 2, 1, 51, false}, settingsWith("Blue", 1, 2, 51, 0)},
        {"display and animation unselected",
         {"Default", NoSelection, NoSelection, -1, true},
         settingsWith("Default", 5, 7, -1, 1)},
        {"no skin selected stores the empty name", {"", 0, 2, 0, true}, settingsWith("", 2, 0, 0, 1)},
    };
    for (const Case& c : cases) {
        Settings s = before;
        s.LastFolder = "/kept/";
        storeChoices(s, c.choices);
        Settings expected = c.expected;
        expected.LastFolder = "/kept/";
        EXPECT_EQ(s, expected) << c.what;
    }
}

class OptionOk : public ::testing::Test {
protected:
    QStringList log;
    RecordingPlatform platform{log};
    Module1 m;
    RecordingTarget target{log, m};

    void SetUp() override {
        m.Settings = settingsWith("Default", 0, 0, 0, 1);
        m.SkinImages.fill("Default.bmp");
    }
    void ok(const OptionChoices& choices) {
        applyOptions(
            m, platform, target, [&] { return choices; }, "Default");
    }
};

TEST_F(OptionOk, StepsRunInOrder) {
    struct Case {
        const char* what;
        QString skin;
        bool playing;
        QStringList tail;  // what follows the pointer's return
    };
    const Case cases[] = {
        {"same skin, stopped", "Default", false, {}},
        {"same skin, playing", "Default", true, {"play"}},
        {"new skin, stopped", "Blue", false, {"layout"}},
        {"new skin, playing", "Blue", true, {"layout", "play"}},
    };
    for (const Case& c : cases) {
        SetUp();
        log.clear();
        m.IsPlaying = c.playing;
        ok({c.skin, 2, 1, 51, true});
        const QStringList expected = QStringList{"hourglass", "stop",           "yield", "load " + c.skin, "draw",
                                                 "scale 2",   "background 255", "yield", "pointer"} +
                                     c.tail;
        EXPECT_EQ(log, expected) << c.what;
        EXPECT_EQ(m.Settings, settingsWith(c.skin, 1, 2, 51, 1)) << c.what;
    }
}

TEST_F(OptionOk, UnreadableSkinKeepsTheSkinAndStillFinishes) {
    for (const QString& skin : {QString(), QString("Vanished")}) {
        SetUp();
        log.clear();
        m.IsPlaying = true;
        ok({skin, NoSelection, 2, -1, false});
        EXPECT_EQ(m.Settings, settingsWith("Default", 2, 0, -1, 0)) << skin.toStdString();
        EXPECT_EQ(m.SkinImages[0], "Default.bmp");
        EXPECT_EQ(m.SkinImages[10], "Default.bmp");
        EXPECT_EQ(log, (QStringList{"hourglass", "stop", "yield", "load " + skin, "draw", "scale 0", "background -5",
                                    "yield", "pointer", "play"}));
    }
}

TEST_F(OptionOk, UnselectedDisplayModeIsStillSentToTheMovie) {
    m.Settings.DisplayMode = 7;
    ok({"Default", NoSelection, NoSelection, 0, true});
    EXPECT_EQ(m.Settings.DisplayMode, 7);
    EXPECT_TRUE(log.contains("scale 7"));
}

TEST_F(OptionOk, ChoicesAreReadAfterTheFirstYield) {
    int yieldsBeforeReading = -1;
    applyOptions(
        m, platform, target,
        [&] {
            yieldsBeforeReading = platform.yields;
            return OptionChoices{"Default", 0, 0, 0, true};
        },
        "Default");
    EXPECT_EQ(yieldsBeforeReading, 1);
}

}  // namespace
