#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "TempFolder.h"
#include "options/SkinList.h"

using namespace rv;

namespace {

TEST(SkinList, OnlyVisibleFilesWithoutExtensionInNameOrder) {
    test::TempFolder skins;
    for (const char* name : {"Default", "blue", "Zebra", "日本", "pic.bmp", "skin.txt", "name.", ".hidden"})
        skins.write(name, "x");
    QDir().mkpath(skins.path() + "Folder");
    QFile::link(skins.path() + "Default", skins.path() + "Linked");
    QFile::link(skins.path() + "gone", skins.path() + "Broken");
    EXPECT_EQ(listSkinDefinitions(skins.path()), (QStringList{"Default", "Linked", "Zebra", "blue", "日本"}));
}

TEST(SkinList, MissingOrUnnamedFolderListsNothing) {
    test::TempFolder skins;
    EXPECT_TRUE(listSkinDefinitions(skins.path() + "absent/").isEmpty());
    EXPECT_TRUE(listSkinDefinitions(QString()).isEmpty());
}

}  // namespace
