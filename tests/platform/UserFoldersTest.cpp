#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "TempFolder.h"
#include "platform/QtPlatform.h"

using namespace rv;

namespace {

// Sets environment variables for the test's lifetime and puts the old values back.
class Environment {
public:
    void set(const char* name, const QByteArray& value) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            const auto& [name, wasSet, value] = *it;
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    std::vector<std::tuple<const char*, bool, QByteArray>> saved_;
};

TEST(UserFolders, FollowTheXdgVariablesOrTheHomeFolder) {
    test::TempFolder home;
    const QString base = home.path().chopped(1);
    Environment env;
    env.set("HOME", base.toLocal8Bit());
    env.set("XDG_DATA_HOME", (base + "/data").toLocal8Bit());
    env.set("XDG_CONFIG_HOME", (base + "/config").toLocal8Bit());
    QtPlatform platform;
    EXPECT_EQ(platform.userDataFolder(), base + "/data");
    EXPECT_EQ(platform.userConfigFolder(), base + "/config");
    env.set("XDG_DATA_HOME", QByteArray());
    env.set("XDG_CONFIG_HOME", QByteArray());
    EXPECT_EQ(platform.userDataFolder(), base + "/.local/share");
    EXPECT_EQ(platform.userConfigFolder(), base + "/.config");
}

TEST(RunTool, RunsAnInstalledToolToItsEndAndReportsAMissingOne) {
    test::TempFolder bin;
    bin.write("rv-test-tool", "#!/bin/sh\nprintf '%s|' \"$@\" > \"${0%/*}/ran.txt\"\n");
    QFile::setPermissions(bin.path() + "rv-test-tool", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Environment env;
    env.set("PATH", bin.path().chopped(1).toLocal8Bit());
    QtPlatform platform;
    EXPECT_TRUE(platform.runTool("rv-test-tool", {"-q", "a folder/日本"}));
    EXPECT_EQ(QString::fromUtf8(bin.read("ran.txt")), "-q|a folder/日本|");
    EXPECT_FALSE(platform.runTool("rv-no-such-tool", {}));
}

}  // namespace
