#include <gtest/gtest.h>
#include <QDir>

#include "CacheTree.h"
#include "FakePlatform.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "search/CacheFolders.h"

using namespace rv;

namespace {

const QString Cache = QStringLiteral("Cache");

}  // namespace

TEST(CacheFolders, ContentFolderComesFromTheFirstNonEmptyValue) {
    test::TempFolder home;
    test::ScopedEnv homeEnv("HOME", home.path().chopped(1).toLocal8Bit());
    const QString wine = home.path() + ".wine/drive_c/windows/Temporary Internet Files/Content.IE5";
    const struct {
        const char* shell;  // nullptr: no value at all
        const char* user;
        QString content;
    } cases[] = {
        {"/c/Temporary Internet Files", nullptr, "/c/Temporary Internet Files/Content.IE5"},
        {"/c/Temporary Internet Files/", nullptr, "/c/Temporary Internet Files/Content.IE5"},
        {"/shell", "/user", "/shell/Content.IE5"},
        {nullptr, "/user/", "/user/Content.IE5"},
        {"", "/user", "/user/Content.IE5"},
        {nullptr, nullptr, wine},
        {"", "", wine},
        {"%USERPROFILE%\\Cache", "/user", "%USERPROFILE%\\Cache/Content.IE5"},  // taken literally
        {"/", nullptr, "/Content.IE5"},
    };
    for (const auto& c : cases) {
        test::FakePlatform platform;
        if (c.shell) platform.registry[{ShellFoldersKey, Cache}] = QString::fromUtf8(c.shell);
        if (c.user) platform.registry[{UserShellFoldersKey, Cache}] = QString::fromUtf8(c.user);
        EXPECT_EQ(FindCacheContentFolder(platform), c.content)
            << (c.shell ? c.shell : "-") << " " << (c.user ? c.user : "-");
    }
}

TEST(CacheFolders, ValueThatDoesNotFitTheBufferIsUnreadable) {
    test::FakePlatform platform;
    const QString fits = "/" + QString(98, 'a');  // 99 bytes and the NUL
    const QString tooLong = fits + "b";
    platform.registry[{ShellFoldersKey, Cache}] = fits;
    EXPECT_EQ(ReadCacheValue(platform, ShellFoldersKey), fits);
    platform.registry[{ShellFoldersKey, Cache}] = tooLong;
    platform.registry[{UserShellFoldersKey, Cache}] = "/user";
    EXPECT_EQ(ReadCacheValue(platform, ShellFoldersKey), "");
    EXPECT_EQ(FindCacheContentFolder(platform), "/user/Content.IE5");
    // Counted in bytes as stored: 40 three-byte characters do not fit.
    platform.registry[{ShellFoldersKey, Cache}] = "/" + QString(40, QChar(0x30AD));
    EXPECT_EQ(ReadCacheValue(platform, ShellFoldersKey), "");
}

TEST(CacheFolders, ValueEndsAtItsFirstNul) {
    test::FakePlatform platform;
    platform.registry[{ShellFoldersKey, Cache}] = QString("/cache") + QChar(u'\0') + "junk";
    EXPECT_EQ(ReadCacheValue(platform, ShellFoldersKey), "/cache");
}

TEST(CacheFolders, ListsSubfoldersAsContentFolderSlashName) {
    test::CacheTree tree;
    for (const char* name : {"AB12CD34", "EF56GH78", "IJ90KL12", ".hidden"}) tree.addFolder(name);
    tree.addFile("AB12CD34", "clip[1].swf");
    QFile(tree.contentFolder() + "/index.dat").open(QIODevice::WriteOnly);  // a file is no subfolder
    QStringList found = ListCacheSubfolders(tree.contentFolder());
    found.sort();
    EXPECT_EQ(found, QStringList({tree.subfolder(".hidden"), tree.subfolder("AB12CD34"), tree.subfolder("EF56GH78"),
                                  tree.subfolder("IJ90KL12")}));
}

TEST(CacheFolders, KeepsTheFirst301InEnumerationOrder) {
    test::CacheTree tree;
    for (int i = 0; i < 302; ++i) tree.addFolder(QString::number(i));
    const QStringList found = ListCacheSubfolders(tree.contentFolder());
    ASSERT_EQ(found.size(), CacheSubfolderSlots);
    QStringList all;
    for (const QString& name : QDir(tree.contentFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        all.append(tree.subfolder(name));
    EXPECT_EQ(found, all.mid(0, CacheSubfolderSlots));
}

TEST(CacheFolders, EmptyOrMissingContentFolderHasNoSubfolders) {
    test::CacheTree tree;
    QDir().mkpath(tree.contentFolder());
    EXPECT_TRUE(ListCacheSubfolders(tree.contentFolder()).isEmpty());
    EXPECT_TRUE(ListCacheSubfolders(tree.cacheFolder() + "/missing/Content.IE5").isEmpty());
    EXPECT_TRUE(ListCacheSubfolders("%USERPROFILE%\\Cache/Content.IE5").isEmpty());
    EXPECT_TRUE(ListCacheSubfolders("").isEmpty());
}
