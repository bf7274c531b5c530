// The channel between a running instance and later starts: the lock decides who runs, and a
// later start's text reaches the running one over a socket only the user can reach.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include "Eventually.h"
#include "platform/InstanceChannel.h"

using namespace rv;

namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    QTemporaryDir runtime;
    InstanceChannel running{runtime.path()};
    QStringList received;

    void SetUp() override {
        ASSERT_FALSE(running.anotherRunning());
        running.onReceived([this](const QString& text) { received.append(text); });
    }
    QString socketPath() const { return runtime.path() + "/reel-vortex.socket"; }
};

TEST_F(InstanceChannelTest, LaterStartsFindTheRunningOneAndHandTheirTextsOver) {
    const QStringList texts = {"/movies/intro.swf", "", "/películas/日本語 name.SWF"};
    for (const QString& text : texts) {
        InstanceChannel later(runtime.path());
        ASSERT_TRUE(later.anotherRunning());
        EXPECT_TRUE(later.send(text));
    }
    ASSERT_TRUE(test::eventually([&] { return received.size() == texts.size(); }));
    EXPECT_EQ(received, texts);
}

TEST_F(InstanceChannelTest, OnlyTheUserCanReachTheSocket) {
    const QFileInfo socket(socketPath());
    ASSERT_TRUE(socket.exists());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(socket.permissions() & others, QFileDevice::Permissions());
}

// Texts that came before anyone listened are kept for the handler, in order.
TEST(InstanceChannel, TextsBeforeTheHandlerWaitForIt) {
    QTemporaryDir runtime;
    InstanceChannel running(runtime.path());
    ASSERT_FALSE(running.anotherRunning());
    InstanceChannel later(runtime.path());
    ASSERT_TRUE(later.send("/a.swf"));
    ASSERT_TRUE(later.send("/b.swf"));
    QTest::qWait(200);
    QStringList received;
    running.onReceived([&](const QString& text) { received.append(text); });
    EXPECT_TRUE(test::eventually([&] { return received.size() == 2; }));
    EXPECT_EQ(received, QStringList({"/a.swf", "/b.swf"}));
}

// A sender that breaks off, or sends more than any path, is dropped; the channel keeps working.
TEST_F(InstanceChannelTest, UnfinishedOrOversizedTextsAreDropped) {
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write("/unfinished.swf");
        ASSERT_TRUE(socket.waitForBytesWritten(2000));
        socket.disconnectFromServer();
    }
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(QByteArray(InstanceChannel::MaxTextBytes + 10, 'x'));
        EXPECT_TRUE(test::eventually([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
            << "the running instance hangs up";
    }
    InstanceChannel later(runtime.path());
    ASSERT_TRUE(later.send("/next.swf"));
    ASSERT_TRUE(test::eventually([&] { return !received.isEmpty(); }));
    QTest::qWait(100);
    EXPECT_EQ(received, QStringList({"/next.swf"}));
}

// When the running instance is gone (it crashed), the next start takes over, its socket too.
TEST(InstanceChannel, TheNextStartTakesOverFromAGoneInstance) {
    QTemporaryDir runtime;
    auto first = std::make_unique<InstanceChannel>(runtime.path());
    ASSERT_FALSE(first->anotherRunning());
    first.reset();
    InstanceChannel next(runtime.path());
    EXPECT_FALSE(next.anotherRunning());
    QStringList received;
    next.onReceived([&](const QString& text) { received.append(text); });
    InstanceChannel later(runtime.path());
    EXPECT_TRUE(later.anotherRunning());
    EXPECT_TRUE(later.send("/c.swf"));
    EXPECT_TRUE(test::eventually([&] { return received == QStringList({"/c.swf"}); }));
}

TEST(InstanceChannel, SendingWithNobodyListeningFails) {
    QTemporaryDir runtime;
    EXPECT_FALSE(InstanceChannel(runtime.path()).send("/a.swf"));
    EXPECT_FALSE(InstanceChannel(QString()).send("/a.swf"));
    EXPECT_FALSE(InstanceChannel(QString()).anotherRunning()) << "no runtime folder: run alone";
}

}  // namespace
