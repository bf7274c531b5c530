#include <gtest/gtest.h>

#include "options/DesktopEntry.h"
#include "options/MimeAppsList.h"

using namespace rv;

namespace {

QByteArray registered(const QByteArray& mimeApps) {
    return withDefaultApplication(mimeApps, DesktopEntryId, MovieMimeTypes);
}

template <std::size_t N>
QByteArray withNul(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

const QByteArray OursOnly =
    "[Default Applications]\n"
    "application/x-shockwave-flash=reel-vortex.desktop;\n"
    "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"
    "\n"
    "[Added Associations]\n"
    "application/x-shockwave-flash=reel-vortex.desktop;\n"
    "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n";

TEST(MimeAppsList, BecomesFirstChoiceAndKeepsTheRest) {
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"no file yet", "", OursOnly},
        {"a file of blank lines", "\n\n", "\n\n" + OursOnly},
        {"other groups, comments and foreign bytes stay as they are",
         "# mine\n[Default Applications]\ntext/plain=gedit.desktop;\n\n[Other]\nkey = v\xff\xfe;\n",
         "# mine\n[Default Applications]\ntext/plain=gedit.desktop;\n"
         "application/x-shockwave-flash=reel-vortex.desktop;\n"
         "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"
         "\n[Other]\nkey = v\xff\xfe;\n"
         "\n[Added Associations]\n"
         "application/x-shockwave-flash=reel-vortex.desktop;\n"
         "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"},
        {"another default player stays behind ours",
         "[Default Applications]\napplication/vnd.adobe.flash.movie = other.desktop\n"
         "[Added Associations]\napplication/x-shockwave-flash=other.desktop;reel-vortex.desktop;\n",
         "[Default Applications]\napplication/vnd.adobe.flash.movie=reel-vortex.desktop;other.desktop;\n"
         "application/x-shockwave-flash=reel-vortex.desktop;\n"
         "[Added Associations]\napplication/x-shockwave-flash=reel-vortex.desktop;other.desktop;\n"
         "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"},
        {"a removal of ours is undone, others' are kept",
         "[Removed Associations]\napplication/x-shockwave-flash=reel-vortex.desktop;\n"
         "application/vnd.adobe.flash.movie=x.desktop;reel-vortex.desktop;\n",
         "[Removed Associations]\napplication/vnd.adobe.flash.movie=x.desktop;\n\n" + OursOnly},
        {"a commented-out key is not ours to change",
         "[Default Applications]\n#application/x-shockwave-flash=old.desktop;\n",
         "[Default Applications]\n#application/x-shockwave-flash=old.desktop;\n"
         "application/x-shockwave-flash=reel-vortex.desktop;\n"
         "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"
         "\n[Added Associations]\n"
         "application/x-shockwave-flash=reel-vortex.desktop;\n"
         "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"},
        {"a missing last line break is added", "[Other]\nk=v", "[Other]\nk=v\n\n" + OursOnly},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registered(c.before), c.after) << c.what;
        EXPECT_EQ(registered(c.after), c.after) << c.what << ": registering again changed it";
    }
}

// Whatever the file holds, the edit keeps the lines it does not understand and settles at once.
TEST(MimeAppsList, OddLinesAreKept) {
    const QByteArray odd[] = {
        "=\n[\n]\n[Default Applications\n;;\n",
        withNul("[Default Applications]\r\napplication/x-shockwave-flash=a.desktop;\r\nx=\0y\r\n"),
        "[Default Applications]\n[Default Applications]\napplication/vnd.adobe.flash.movie=;;;\n",
        "\xef\xbb\xbf[Added Associations]\n application/x-shockwave-flash =b.desktop\n",
    };
    for (const QByteArray& before : odd) {
        const QByteArray after = registered(before);
        EXPECT_EQ(registered(after), after) << before.toStdString();
        for (const QByteArray& line : before.split('\n'))
            if (!line.contains("flash")) {
                EXPECT_TRUE(after.contains(line)) << line.toStdString();
            }
        EXPECT_TRUE(after.contains("application/x-shockwave-flash=reel-vortex.desktop;")) << before.toStdString();
        EXPECT_TRUE(after.contains("application/vnd.adobe.flash.movie=reel-vortex.desktop;")) << before.toStdString();
    }
}

TEST(MimeAppsList, FirstAlreadyButListedTwiceIsTidied) {
    const QByteArray before =
        "[Default Applications]\n"
        "application/x-shockwave-flash=reel-vortex.desktop;a.desktop;reel-vortex.desktop;\n"
        "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n"
        "[Added Associations]\n"
        "application/x-shockwave-flash=reel-vortex.desktop;\n"
        "application/vnd.adobe.flash.movie=reel-vortex.desktop;\n";
    QByteArray expected = before;
    expected.replace("reel-vortex.desktop;a.desktop;reel-vortex.desktop;", "reel-vortex.desktop;a.desktop;");
    EXPECT_EQ(registered(before), expected);
}

}  // namespace
