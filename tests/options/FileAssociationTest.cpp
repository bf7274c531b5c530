#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "app/Module1.h"
#include "options/DesktopEntry.h"
#include "options/FileAssociation.h"

using namespace rv;

namespace {

// A temporary home folder for the user, and the program in a folder beside it.
struct TempHome {
    test::TempFolder home;
    test::FakePlatform platform;
    Module1 m;

    TempHome() {
        platform.dataFolder = home.path() + ".local/share";
        platform.configFolder = home.path() + ".config";
        m.AppFolder = home.path() + "REEL VORTEX 日本/";
    }
    QByteArray desktopEntry() const { return home.read(".local/share/applications/reel-vortex.desktop"); }
    QByteArray mimeApps() const { return home.read(".config/mimeapps.list"); }
    void expectConfirmed() const {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text,
                  "FLASHファイルを REEL VORTEX で開くように設定しました\nWindows を再起動すると設定が有効になります");
        EXPECT_EQ(platform.messages[0].title, "REEL VORTEX");
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(platform.hourglassChanges, (std::vector<bool>{true, false}));
        EXPECT_EQ(platform.yields, 1);
    }
};

class Registration : public ::testing::Test, protected TempHome {};

TEST_F(Registration, WritesTheEntryAndMakesItTheDefaultOpener) {
    RegisterFileAssociation(m, platform);
    EXPECT_EQ(desktopEntry(), desktopEntryText(m.AppFolder).value());
    EXPECT_EQ(mimeApps(), QByteArray("[Default Applications]\n"
                                     "application/x-shockwave-flash=reel-vortex.desktop;\n"
                                     "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"
                                     "\n"
                                     "[Added Associations]\n"
                                     "application/x-shockwave-flash=reel-vortex.desktop;\n"
                                     "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"));
    expectConfirmed();
}

TEST_F(Registration, AgainLeavesTheSameFiles) {
    home.write(".config/mimeapps.list", "[Default Applications]\ntext/plain=gedit.desktop;\n");
    RegisterFileAssociation(m, platform);
    const QByteArray entry = desktopEntry(), apps = mimeApps();
    RegisterFileAssociation(m, platform);
    EXPECT_EQ(desktopEntry(), entry);
    EXPECT_EQ(mimeApps(), apps);
    EXPECT_TRUE(apps.startsWith("[Default Applications]\ntext/plain=gedit.desktop;\n"));
}

TEST_F(Registration, AfterAMoveNamesTheNewFolder) {
    RegisterFileAssociation(m, platform);
    m.AppFolder = home.path() + "moved/";
    RegisterFileAssociation(m, platform);
    EXPECT_EQ(desktopEntry(), desktopEntryText(home.path() + "moved/").value());
}

TEST_F(Registration, RefreshesTheDesktopDatabaseWhenTheToolIsInstalled) {
    RegisterFileAssociation(m, platform);
    EXPECT_TRUE(platform.toolRuns.empty());
    platform.installedTools.insert("update-desktop-database");
    RegisterFileAssociation(m, platform);
    ASSERT_EQ(platform.toolRuns.size(), 1u);
    EXPECT_EQ(platform.toolRuns[0].first, "update-desktop-database");
    EXPECT_EQ(platform.toolRuns[0].second, (QStringList{"-q", platform.dataFolder + "/applications"}));
}

// What could not be done is said, and the default opener is never pointed at an entry that was
// not written.
TEST(RegistrationFailure, IsReportedAndChangesNoDefault) {
    struct Case {
        const char* what;
        std::function<void(TempHome&)> arrange;
        bool entryWritten;
        QString reason;
    };
    const Case cases[] = {
        {"home folder unknown", [](TempHome& t) { t.platform.dataFolder.clear(); }, false,
         "ユーザーのデータフォルダが分かりません。"},
        {"data folder that cannot be written",
         [](TempHome& t) {
             t.home.write("blocked", "a file where a folder should be");
             t.platform.dataFolder = t.home.path() + "blocked/share";
         },
         false, " を書き込めませんでした。"},
        {"unreadable mimeapps.list is not replaced",
         [](TempHome& t) { QDir().mkpath(t.home.path() + ".config/mimeapps.list"); }, true,
         "/mimeapps.list を書き換えられませんでした。"},
        {"program folder that an entry cannot hold",
         [](TempHome& t) { t.m.AppFolder = t.home.path() + "a" + QChar(0x1B) + "/"; }, false,
         "このフォルダの名前はデスクトップエントリに書けません:\n"},
    };
    for (const Case& c : cases) {
        TempHome t;
        t.platform.installedTools.insert("update-desktop-database");
        c.arrange(t);
        RegisterFileAssociation(t.m, t.platform);
        EXPECT_EQ(!t.desktopEntry().isEmpty(), c.entryWritten) << c.what;
        EXPECT_EQ(QDir(t.home.path() + ".config").entryList(QDir::Files), QStringList()) << c.what;
        ASSERT_EQ(t.platform.messages.size(), 1u) << c.what;
        const test::RecordedMessage& message = t.platform.messages[0];
        EXPECT_TRUE(message.text.startsWith(NotRegisteredMessage)) << c.what;
        EXPECT_TRUE(message.text.contains(c.reason)) << c.what << ": " << message.text.toStdString();
        EXPECT_EQ(message.title, "REEL VORTEX") << c.what;
        EXPECT_EQ(message.icon, MessageIcon::Warning) << c.what;
        EXPECT_EQ(t.platform.hourglassChanges, (std::vector<bool>{true, false})) << c.what;
        EXPECT_TRUE(t.platform.toolRuns.empty()) << c.what;
    }
}

// A real launcher of the desktop (GLib's) opens a movie with the registered entry: whatever the
// program's folder is called, the program in it receives the movie's path as its one, whole
// argument, even when the movie file itself is executable.
TEST(RegistrationLaunch, DesktopOpensMovieWithTheProgram) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty()) GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    const QString folders[] = {
        "prog \"q\" $HOME `x` \\b 100% 日本",
        "a=b%",
        "x=1 %f %% $y=\"z\"",
        "line\nbreak",
        " blank at both ends ",
        "'single' ; & | < > ~ * ? # ( )",
        "映画プレーヤー",
    };
    for (const QString& name : folders) {
        SCOPED_TRACE(name.toStdString());
        TempHome t;
        t.m.AppFolder = t.home.path() + name + "/";
        const QString args = t.home.path() + "args.txt";
        t.home.write(name + "/reel-vortex", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$RV_ARGS\"\n");
        QFile::setPermissions(t.m.AppFolder + "reel-vortex", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An executable movie that would say so if it were run instead of the program.
        const QString movie = t.home.path() + "a movie $x \"y\" 'z' %f.swf";
        t.home.write("a movie $x \"y\" 'z' %f.swf", "#!/bin/sh\necho movie-ran > \"$RV_ARGS\"\n");
        QFile::setPermissions(movie, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        RegisterFileAssociation(t.m, t.platform);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        ASSERT_EQ(t.platform.messages[0].text, RegisteredMessage);

        QProcess open;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", t.home.path());
        env.insert("XDG_DATA_HOME", t.platform.dataFolder);
        env.insert("XDG_CONFIG_HOME", t.platform.configFolder);
        env.insert("XDG_CACHE_HOME", t.home.path() + ".cache");
        env.insert("RV_ARGS", args);
        open.setProcessEnvironment(env);
        open.start(gio, {"open", movie});
        ASSERT_TRUE(open.waitForFinished());
        ASSERT_EQ(open.exitCode(), 0) << open.readAllStandardError().toStdString();
        // The launcher starts the program and returns; wait for the program to have written.
        for (int i = 0; i < 600 && t.home.read("args.txt").isEmpty(); ++i) QThread::msleep(50);
        EXPECT_EQ(QString::fromUtf8(t.home.read("args.txt")), "1\n" + movie + "\n");
    }
}

}  // namespace
