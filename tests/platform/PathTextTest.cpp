#include <gtest/gtest.h>

#include "platform/PathText.h"

using namespace rv;

namespace {

TEST(FolderOfPath, IsThePathUpToItsLastSeparator) {
    EXPECT_EQ(folderOfPath("/movies/intro.swf"), std::optional<QString>("/movies/"));
    EXPECT_EQ(folderOfPath("/intro.swf"), std::optional<QString>("/"));
    EXPECT_EQ(folderOfPath("/a/b c/d.swf"), std::optional<QString>("/a/b c/"));
    EXPECT_EQ(folderOfPath("intro.swf"), std::nullopt);
}

}  // namespace
