#include <gtest/gtest.h>

#include "options/DesktopEntry.h"

using namespace rv;

namespace {

// How a reader of the file undoes the escapes of a string value.
QString unescaped(const QString& fileValue) {
    QString value;
    for (qsizetype i = 0; i < fileValue.size(); ++i) {
        if (fileValue[i] != '\\' || i + 1 == fileValue.size()) {
            value += fileValue[i];
            continue;
        }
        const QChar next = fileValue[++i];
        value += next == 's'   ? QChar(' ')
                 : next == 'n' ? QChar('\n')
                 : next == 't' ? QChar('\t')
                 : next == 'r' ? QChar('\r')
                               : next;
    }
    return value;
}

// The command a launcher runs for an Exec value: split the unescaped text into arguments at
// blanks outside quotes, undo the quoting, then expand the field codes.
QStringList launchArguments(const QString& fileValue, const QString& movie) {
    const QString exec = unescaped(fileValue);
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < exec.size() && QString("\"`$\\").contains(exec[i + 1]))
                word += exec[++i];
            else
                word += c;
        } else if (c == ' ') {
            if (inWord) words.append(word);
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"')
                quoted = true;
            else
                word += c;
        }
    }
    if (inWord) words.append(word);
    // The shell runs its $0 with the rest.
    if (words.size() >= 3 && words[0] == "/bin/sh" && words[1] == "-c" && words[2] == "exec \"$0\" \"$@\"")
        words.remove(0, 3);
    for (QString& w : words) {
        QString expanded;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (w[i] == '%' && i + 1 < w.size()) {
                const QChar code = w[++i];
                expanded += code == 'f' ? movie : code == '%' ? QString("%") : QString();
            } else {
                expanded += w[i];
            }
        }
        w = expanded;
    }
    return words;
}

QString entryValue(const QByteArray& entry, const QString& key) {
    for (const QString& line : QString::fromUtf8(entry).split('\n'))
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1);
    return {};
}

TEST(DesktopEntry, ExecArgumentIsQuotedAndEscaped) {
    const std::pair<QString, QString> cases[] = {
        {"/opt/reel-vortex", "\"/opt/reel-vortex\""},
        {"/my movies/player", "\"/my movies/player\""},
        {"/a\"b", "\"/a\\\"b\""},
        {"/$HOME/`id`", "\"/\\$HOME/\\`id\\`\""},
        {"/back\\slash", "\"/back\\\\slash\""},
        {"/100%/%f", "\"/100%%/%%f\""},
        {"/'single';&|<>~*?#()", "\"/'single';&|<>~*?#()\""},
        {"/日本語", "\"/日本語\""},
    };
    for (const auto& [argument, expected] : cases)
        EXPECT_EQ(quotedExecArgument(argument), expected) << argument.toStdString();
}

TEST(DesktopEntry, StringValuesEscapeWhatTheFileCannotHoldPlainly) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"plain", "plain"},
        {"a\\b", "a\\\\b"},
        {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
        {" leading blank", "\\sleading blank"},
        {"inner blank ", "inner blank "},
        {"日本語", "日本語"},
        {QString("bell") + QChar(7), std::nullopt},
        {QString("delete") + QChar(0x7F), std::nullopt},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(escapedStringValue(value), expected) << value.toStdString();
}

TEST(DesktopEntry, NamesTheProgramItsIconAndTheMovieTypes) {
    EXPECT_EQ(desktopEntryText("/opt/reel vortex/"),
              QByteArray("[Desktop Entry]\n"
                         "Type=Application\n"
                         "Name=REEL VORTEX\n"
                         "Comment=Shockwave Flash\n"
                         "Exec=\"/opt/reel vortex/reel-vortex\" %f\n"
                         "Icon=/opt/reel vortex/RV36.png\n"
                         "Terminal=false\n"
                         "Categories=AudioVideo;Video;Player;\n"
                         "MimeType=application/x-shockwave-flash;application/vnd.adobe.flash.movie;\n"));
}

TEST(DesktopEntry, BothEscapingLayersAreWritten) {
    const auto entry = desktopEntryText("/a\\b $c/");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entryValue(*entry, "Exec"), "\"/a\\\\\\\\b \\\\$c/reel-vortex\" %f");
    EXPECT_EQ(entryValue(*entry, "Icon"), "/a\\\\b $c/RV36.png");
    EXPECT_EQ(entryValue(desktopEntryText("/100%/").value(), "Exec"),
              "/bin/sh -c \"exec \\\\\"\\\\$0\\\\\" \\\\\"\\\\$@\\\\\"\" \"/100%%/reel-vortex\" %f");
}

// Whatever the folder is called, a launcher starts the program in it with the movie's path,
// whole, as the only argument.
TEST(DesktopEntry, LauncherStartsTheProgramWithTheMovieAlone) {
    const QString folders[] = {
        "/opt/reel vortex/",
        "/home/u/my \"quoted\" folder/",
        "/home/u/$HOME and `id`/",
        "/home/u/back\\slash\\/",
        "/home/u/100% sure %f %%/",
        "/home/u/日本語のフォルダ/",
        "/home/u/line\nbreak\ttab\rreturn/",
        "/home/u/'single' ; & | < > ~ * ? # ( ) = [x]/",
        "/home/u/ends with blank /",
        "/home/u/a=b%/",
        "/home/u/x=1 %f $y=\"z\"/",
    };
    const QString movie = "/movies/a movie $x \"y\" %f.swf";
    for (const QString& folder : folders) {
        const auto entry = desktopEntryText(folder);
        ASSERT_TRUE(entry) << folder.toStdString();
        EXPECT_EQ(launchArguments(entryValue(*entry, "Exec"), movie), (QStringList{folder + "reel-vortex", movie}))
            << folder.toStdString();
        EXPECT_EQ(unescaped(entryValue(*entry, "Icon")), folder + "RV36.png") << folder.toStdString();
    }
}

TEST(DesktopEntry, FolderWithOtherControlCharacterGivesNoEntry) {
    EXPECT_FALSE(desktopEntryText(QString("/opt/a") + QChar(0x1B) + "b/"));
}

}  // namespace
