// The desktop sound output: without a device (or with one), starting and stopping never blocks,
// and a missing device costs one warning, not an error dialog or a hang.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>
#include <atomic>
#include <mutex>

#include "Eventually.h"
#include "playback/QtAudioBackend.h"

namespace {

struct CountingSource : swf::audio::SampleSource {
    std::atomic<int> calls = 0;
    void render(std::span<std::int16_t> out) override {
        ++calls;
        std::fill(out.begin(), out.end(), std::int16_t{0});
    }
};

// Collects the warnings Qt's message handler sees while it lives.
class Warnings {
public:
    Warnings() {
        current_ = this;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            const std::lock_guard lock(mutex_);  // warnings come from the sound thread too
            if (type == QtWarningMsg && current_) current_->lines.push_back(text);
        });
    }
    ~Warnings() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    std::size_t count() const {
        const std::lock_guard lock(mutex_);
        return lines.size();
    }
    std::vector<QString> lines;

private:
    static inline std::mutex mutex_;
    static inline Warnings* current_ = nullptr;
    QtMessageHandler previous_;
};

TEST(QtAudioBackend, WithoutADeviceTheMoviePlaysSilentlyAfterOneWarning) {
    Warnings warnings;
    CountingSource source;
    {
        rv::QtAudioBackend backend{QAudioDevice()};
        backend.start(source);
        // The sound runs on a thread of its own, which warns once it finds no device.
        ASSERT_TRUE(rv::test::eventually([&] { return warnings.count() > 0; }));
        backend.stop();
        backend.start(source);
    }
    ASSERT_EQ(warnings.count(), 1u);
    EXPECT_TRUE(warnings.lines[0].contains(QStringLiteral("without sound")));
    EXPECT_EQ(source.calls, 0);
}

TEST(QtAudioBackend, TheDefaultDeviceStartsAndStopsWithoutBlockingAndLetsGoOfTheSource) {
    CountingSource source;
    auto backend = std::make_unique<rv::QtAudioBackend>();
    for (int i = 0; i < 3; ++i) {
        backend->start(source);
        QCoreApplication::processEvents();
        backend->stop();
    }
    backend->start(source);
    const bool hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (hasDevice) {
        // A real device pulls the mix within moments.
        QDeadlineTimer deadline(5000);
        while (source.calls == 0 && !deadline.hasExpired()) QThread::msleep(10);
        EXPECT_GT(source.calls, 0);
    }
    backend->stop();
    const int afterStop = source.calls;
    QThread::msleep(200);
    EXPECT_EQ(source.calls, afterStop);
    backend.reset();
    if (!hasDevice) {
        EXPECT_EQ(source.calls, 0);
    }
}

}  // namespace
