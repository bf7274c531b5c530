#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/QtPlatform.h"

using namespace rv;

namespace {

// Points the runtime folder at a private temporary folder for the test's lifetime.
class RuntimeFolder {
public:
    RuntimeFolder() : old_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit()); }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", old_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

TEST(SingleInstance, OnlyTheFirstHolderRunsUntilItEnds) {
    RuntimeFolder runtime;
    auto first = std::make_unique<QtPlatform>();
    EXPECT_FALSE(first->anotherInstanceRunning());
    EXPECT_FALSE(first->anotherInstanceRunning()) << "asking again must not count itself";
    QtPlatform second;
    EXPECT_TRUE(second.anotherInstanceRunning());
    first.reset();
    QtPlatform third;
    EXPECT_FALSE(third.anotherInstanceRunning());
}

// Waits until the process has written `text` to its error output, gathering what it wrote.
bool waitForError(QProcess& process, QString& written, const QString& text) {
    for (int i = 0; i < 100 && !written.contains(text); ++i) {
        process.waitForReadyRead(100);
        written += QString::fromLocal8Bit(process.readAllStandardError());
    }
    return written.contains(text);
}

// The real program: a second start ends at once while the first keeps running, and hands its
// movie over (a file that cannot be played, so that the first says so in its log).
TEST(SingleInstance, SecondProgramEndsAtOnce) {
    RuntimeFolder runtime;
    QTemporaryDir programFolder;
    const QString program = programFolder.path() + "/reel-vortex";
    ASSERT_TRUE(QFile::copy(RV_BINARY_DIR "/reel-vortex", program));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // The first instance writes its default settings once it is past the instance check.
    for (int i = 0; i < 100 && !QFile::exists(programFolder.path() + "/RV36.ini"); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(programFolder.path() + "/RV36.ini"));
    QFile::remove(programFolder.path() + "/RV36.ini");

    QTemporaryDir startedIn;
    const std::pair<QStringList, QString> starts[] = {
        {{}, QString()},
        {{"/movies/intro.swf"}, "cannot play /movies/intro.swf: "},
        {{"films/two.swf"}, "cannot play " + startedIn.path() + "/films/two.swf: "}};
    QString firstLog;
    for (const auto& [args, logged] : starts) {
        QProcess second;
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(startedIn.path());
        second.start(program, args);
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(programFolder.path() + "/RV36.ini")) << "the second start read or wrote settings";
        if (!logged.isEmpty()) {
            EXPECT_TRUE(waitForError(first, firstLog, logged)) << firstLog.toStdString();
        }
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();

    // A lock left behind by a killed instance does not keep the next start out.
    QProcess next;
    next.setProcessEnvironment(env);
    next.start(program, {});
    ASSERT_TRUE(next.waitForStarted());
    for (int i = 0; i < 100 && !QFile::exists(programFolder.path() + "/RV36.ini"); ++i) QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(programFolder.path() + "/RV36.ini"));
    EXPECT_EQ(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

}  // namespace
