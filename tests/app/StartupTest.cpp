#include <gtest/gtest.h>

#include "app/Startup.h"

using namespace rv;

namespace {

TEST(CommandLineMovie, TakesTheWholeTextWhenItEndsInSwf) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"/movies/intro.swf", "/movies/intro.swf"},
        {"/movies/intro.SWF", "/movies/intro.SWF"},
        {"/movies/intro.Swf", "/movies/intro.Swf"},
        {"intro.swf", "intro.swf"},
        {"swf", "swf"},
        {"/my movies/two words.swf", "/my movies/two words.swf"},  // taken whole, not split
        {"\"/movies/intro.swf\"", ""},                             // ends with a quote
        {"/movies/intro.swf ", ""},                                // not trimmed
        {"/movies/intro.swf2", ""},
        {"sw", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(commandLineMovieFrom(c.text), c.expected) << c.text.toStdString();
}

TEST(AppFolder, EndsWithOneSeparator) {
    EXPECT_EQ(appFolderFrom("/opt/reel-vortex"), "/opt/reel-vortex/");
    EXPECT_EQ(appFolderFrom("/"), "/");
    EXPECT_EQ(appFolderFrom("/opt/reel vortex/ビルド"), "/opt/reel vortex/ビルド/");
}

}  // namespace
