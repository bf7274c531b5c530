#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/QtPlatform.h"
#include "platform/RegistryStore.h"

using namespace rv;

namespace {

const QString Shell = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

}  // namespace

TEST(RegistryStore, FindsTheValueUnderItsKey) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nCache=/home/u/cache\n",
         "/home/u/cache"},
        {"[software\\microsoft\\windows\\currentversion\\explorer\\shell folders]\r\ncache = /c \r\n", "/c"},
        {"[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nCache=/hive\n",
         "/hive"},
        {"\xEF\xBB\xBF[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nCache=/bom", "/bom"},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
         "Folders]\n\"Cache\"=\"C:\\\\Temp\\\\\\\"q\\\"\"\n",
         "C:\\Temp\\\"q\""},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n; Cache=/comment\nCache=/real\n",
         "/real"},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders]\nCache=/user\n", ""},
        {"Cache=/outside\n[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nOther=1\n", ""},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nCache\n[Other]\nCache=/x\n", ""},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\nCache=a=b\n", "a=b"},
        {"[Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegistryStore::valueIn(QString::fromUtf8(c.text), Shell, "Cache"), QString::fromUtf8(c.value))
            << c.text;
}

TEST(RegistryStore, LivesInTheUserConfigurationFolder) {
    test::TempFolder config;
    test::ScopedEnv env("XDG_CONFIG_HOME", config.path().chopped(1).toLocal8Bit());
    EXPECT_EQ(RegistryStore::userStorePath(), config.path() + "reel-vortex/HKEY_CURRENT_USER.ini");

    QtPlatform platform;
    EXPECT_EQ(platform.readUserRegistryValue(Shell, "Cache"), "");  // no store yet
    config.write("reel-vortex/HKEY_CURRENT_USER.ini", "[" + Shell.toUtf8() + "]\nCache=/cache\n");
    EXPECT_EQ(platform.readUserRegistryValue(Shell, "Cache"), "/cache");
}

TEST(RegistryStore, OversizedOrUnreadableStoreGivesNothing) {
    test::TempFolder folder;
    QByteArray huge = "[" + Shell.toUtf8() + "]\nCache=/cache\n";
    huge.append(QByteArray(2 << 20, ';'));
    folder.write("big.ini", huge);
    EXPECT_EQ(RegistryStore(folder.path() + "big.ini").value(Shell, "Cache"), "");
    EXPECT_EQ(RegistryStore(folder.path()).value(Shell, "Cache"), "");  // a folder, not a file
    folder.write("binary.ini", QByteArray("\0\xff\xfe[\0\n=", 8));
    EXPECT_EQ(RegistryStore(folder.path() + "binary.ini").value(Shell, "Cache"), "");
}

TEST(RegistryStore, EveryCutOfAStoreIsReadWithoutFailing) {
    const QString valueLine = "\"Cache\"=\"/c\\\\d\\\"e\"";
    const QString text = "\uFEFF[HKEY_CURRENT_USER\\" + Shell + "]\r\n" + valueLine + "\r\n[x]\n=\n[\n]\n";
    const qsizetype whole = text.indexOf(valueLine) + valueLine.size();
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        const QString found = RegistryStore::valueIn(text.left(cut), Shell, "Cache");
        if (cut >= whole) {
            EXPECT_EQ(found, "/c\\d\"e") << cut;
        }
    }
}
