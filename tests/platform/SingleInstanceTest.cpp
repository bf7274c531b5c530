#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// The real program: a second start ends at once while the first keeps running.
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

    for (const QStringList& args : {QStringList{}, QStringList{"/movies/intro.swf"}}) {
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program, args);
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_FALSE(QFile::exists(programFolder.path() + "/RV36.ini")) << "the second start read or wrote settings";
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
