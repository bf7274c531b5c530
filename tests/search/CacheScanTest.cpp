#include <gtest/gtest.h>

#include "CacheTree.h"
#include "search/CacheScan.h"
#include "search/EntryText.h"

using namespace rv;

namespace {

QStringList namesOf(const std::vector<ScannedEntry>& entries) {
    QStringList names;
    for (const auto& e : entries) names.append(e.name);
    return names;
}

}  // namespace

TEST(FileList, ListsSwfFilesInAnyCaseWithoutHiddenOnesInNameOrder) {
    test::CacheTree tree;
    for (const char* name :
         {"b[1].swf", "A[1].SWF", "c[1].Swf", ".hidden[1].swf", "page[1].htm", "swf", "d[1].swf.bak"})
        tree.addFile("X", name);
    QDir().mkpath(tree.subfolder("X") + "/dir[1].swf");  // a folder is no file
    FileList File1;
    ASSERT_TRUE(File1.setPath(tree.subfolder("X")));
    EXPECT_EQ(File1.Path(), tree.subfolder("X") + "/");
    QStringList names;
    for (int i = 0; i < File1.ListCount(); ++i) names.append(File1.List(i));
    EXPECT_EQ(names, QStringList({"A[1].SWF", "b[1].swf", "c[1].Swf"}));
    EXPECT_FALSE(File1.setPath(tree.subfolder("missing")));
    EXPECT_EQ(File1.ListCount(), 0);
}

TEST(CacheScan, KeepsScanOrderSizesAndFolders) {
    test::CacheTree tree;
    tree.addFile("A", "movie[1].swf", 1'234'567);
    tree.addFile("A", "clip[1].swf", 0);
    tree.addFile("B", "a.swf");        // five characters: never listed
    tree.addFile("B", "[1].swf", 10);  // seven characters: an empty display name
    const auto entries = scanCacheFolders({tree.subfolder("A"), tree.subfolder("B")}, false);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(namesOf(entries), QStringList({"clip[1].swf", "movie[1].swf", "[1].swf"}));
    EXPECT_EQ(entries[0].folder, tree.subfolder("A") + "/");
    EXPECT_EQ(entries[0].bytes, 0);
    EXPECT_EQ(entries[1].bytes, 1'234'567);
    EXPECT_EQ(entries[2].folder, tree.subfolder("B") + "/");
}

TEST(CacheScan, DuplicateRuleSkipsNamesAmongTheLast31Added) {
    test::CacheTree tree;
    tree.addFile("A", "clip[1].swf");
    tree.addFile("A", "movie[1].swf");
    tree.addFile("B", "movie[1].swf");
    tree.addFile("B", "movie[2].swf");
    tree.addFile("B", "Movie[1].swf");  // letter case counts
    const QStringList folders{tree.subfolder("A"), tree.subfolder("B")};
    const auto skipping = scanCacheFolders(folders, true);
    ASSERT_EQ(namesOf(skipping), QStringList({"clip[1].swf", "movie[1].swf", "Movie[1].swf"}));
    EXPECT_EQ(skipping[1].folder, tree.subfolder("A") + "/");
    EXPECT_EQ(scanCacheFolders(folders, false).size(), 5u);
}

TEST(CacheScan, NameRepeatsOnceThirtyOneOthersWereAdded) {
    test::CacheTree tree;
    tree.addFile("A", "aaa[1].swf");
    for (int i = 0; i < 30; ++i) tree.addFile("B", QString("f%1[1].swf").arg(i, 2, 10, QChar('0')));
    tree.addFile("C", "aaa[1].swf");  // 30 others since: still among the last 31
    tree.addFile("D", "g00[1].swf");
    tree.addFile("E", "aaa[1].swf");  // 31 others since: listed again
    const auto entries = scanCacheFolders(
        {tree.subfolder("A"), tree.subfolder("B"), tree.subfolder("C"), tree.subfolder("D"), tree.subfolder("E")},
        true);
    ASSERT_EQ(entries.size(), 33u);
    EXPECT_EQ(entries.back().folder, tree.subfolder("E") + "/");
}

TEST(CacheScan, SevenCharacterNameCountsAsRepeatUntil31FilesWereAdded) {
    test::CacheTree tree;
    tree.addFile("A", "[1].swf");
    EXPECT_TRUE(scanCacheFolders({tree.subfolder("A")}, true).empty());
    EXPECT_EQ(scanCacheFolders({tree.subfolder("A")}, false).size(), 1u);
    for (int i = 0; i < 31; ++i) tree.addFile("B", QString("f%1[1].swf").arg(i, 2, 10, QChar('0')));
    const auto entries = scanCacheFolders({tree.subfolder("B"), tree.subfolder("A")}, true);
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.back().name, "[1].swf");
}

TEST(CacheScan, StopsAt5000InScanOrderAndSkipsUnreadableFolders) {
    test::CacheTree tree;
    QStringList folders{tree.subfolder("missing")};
    for (int f = 0; f < 6; ++f) {
        const QString folder = QString("F%1").arg(f);
        for (int i = 0; i < 1000; ++i) tree.addFile(folder, QString("m%1[1].swf").arg(i, 4, 10, QChar('0')), 0);
        folders.append(tree.subfolder(folder));
    }
    const auto six = scanCacheFolders(folders, false);
    ASSERT_EQ(six.size(), static_cast<std::size_t>(ScanRowLimit));
    EXPECT_EQ(six.front().folder, tree.subfolder("F0") + "/");
    EXPECT_EQ(six.back().folder, tree.subfolder("F4") + "/");
    EXPECT_EQ(six.back().name, "m0999[1].swf");
    EXPECT_EQ(scanCacheFolders(folders.mid(0, 6), false).size(), static_cast<std::size_t>(ScanRowLimit));
}
