#include "playback/QtAudioBackend.h"

#include "swf/audio/AudioFormat.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <vector>

namespace rv {

namespace {

constexpr int kBytesPerFrame = swf::audio::kOutputChannels * 2;
constexpr int kBufferFrames = swf::audio::kOutputRate / 10;  // 100 ms: safe from stalls, quick to react
constexpr int kSilentPullMs = 20;

// One warning for the whole program, however many movie controls find no sound.
std::atomic<bool> warned = false;

void warn(const char* problem) {
    if (!warned.exchange(true)) qWarning("reel-vortex: %s; the movie plays without sound", problem);
}

}  // namespace

// What the caller's thread and the audio thread both reach: the source, while there is one,
// and how much of the mix the device holds.
struct QtAudioBackend::Shared {
    std::mutex mutex;
    swf::audio::SampleSource* source = nullptr;
    std::atomic<std::uint64_t> latency = 0;

    void render(std::span<std::int16_t> out) {
        std::lock_guard lock(mutex);
        if (source) {
            source->render(out);
        } else {
            std::fill(out.begin(), out.end(), std::int16_t{0});
        }
    }
};

namespace {

// The sink reads the mix through this; silence once the source is gone.
class MixDevice : public QIODevice {
public:
    explicit MixDevice(std::shared_ptr<QtAudioBackend::Shared> shared) : shared_(std::move(shared)) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return qint64{kBufferFrames} * kBytesPerFrame + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const auto frames = static_cast<std::size_t>(maxSize / kBytesPerFrame);
        shared_->render({reinterpret_cast<std::int16_t*>(data), frames * swf::audio::kOutputChannels});
        return static_cast<qint64>(frames) * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<QtAudioBackend::Shared> shared_;
};

// Owns the sink on the audio thread; without one, pulls the mix in real time and drops it.
class SinkHost : public QObject {
public:
    explicit SinkHost(std::shared_ptr<QtAudioBackend::Shared> shared) : shared_(std::move(shared)), silentTimer_(this) {
        silentTimer_.setInterval(kSilentPullMs);
        QObject::connect(&silentTimer_, &QTimer::timeout, this, [this] { pullSilently(); });
    }

    void open(const QAudioDevice& device) {
        close();
        if (device.isNull()) return fail("no sound device was found");
        QAudioFormat format;
        format.setSampleRate(swf::audio::kOutputRate);
        format.setChannelCount(swf::audio::kOutputChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) return fail("the sound device does not take 44,100 Hz stereo");
        mix_ = std::make_unique<MixDevice>(shared_);
        mix_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(kBufferFrames * kBytesPerFrame);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this] { checkSink(); });
        sink_->start(mix_.get());
        shared_->latency = static_cast<std::uint64_t>(std::max<qsizetype>(0, sink_->bufferSize() / kBytesPerFrame));
        checkSink();
    }

    void close() {
        silentTimer_.stop();
        if (sink_) sink_->stop();
        sink_.reset();
        mix_.reset();
        shared_->latency = 0;
    }

    ~SinkHost() override { close(); }

private:
    void checkSink() {
        if (!sink_) return;
        const QAudio::Error error = sink_->error();
        // An underrun only means the mix came late; the sink recovers by itself.
        if (error == QAudio::NoError || error == QAudio::UnderrunError) return;
        sink_->stop();
        fail("the sound device failed");
    }

    void fail(const char* problem) {
        warn(problem);
        shared_->latency = 0;
        pulled_ = 0;
        clock_.start();
        silentTimer_.start();
    }

    void pullSilently() {
        const auto due = clock_.elapsed() * swf::audio::kOutputRate / 1000 - pulled_;
        if (due <= 0) return;
        scratch_.resize(static_cast<std::size_t>(due) * swf::audio::kOutputChannels);
        shared_->render(scratch_);
        pulled_ += due;
    }

    std::shared_ptr<QtAudioBackend::Shared> shared_;
    std::unique_ptr<MixDevice> mix_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer silentTimer_;  // a child, so that it moves to the audio thread with the host
    QElapsedTimer clock_;
    qint64 pulled_ = 0;
    std::vector<std::int16_t> scratch_;
};

}  // namespace

QtAudioBackend::QtAudioBackend() : QtAudioBackend(QMediaDevices::defaultAudioOutput()) {}

QtAudioBackend::QtAudioBackend(const QAudioDevice& device) : device_(device), shared_(std::make_shared<Shared>()) {}

QtAudioBackend::~QtAudioBackend() {
    stop();
    if (!thread_) return;
    thread_->quit();
    // A sound server that never answers must not keep the program from closing: the thread
    // is then left to the end of the process.
    if (thread_->wait(QDeadlineTimer(2000))) delete thread_;
}

void QtAudioBackend::start(swf::audio::SampleSource& source) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->source = &source;
    }
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sound"));
        auto* host = new SinkHost(shared_);
        host->moveToThread(thread_);
        // The host goes with the thread, on the thread.
        QObject::connect(
            thread_, &QThread::finished, host, [host] { delete host; }, Qt::DirectConnection);
        thread_->start();
        host_ = host;
    }
    QMetaObject::invokeMethod(
        host_, [host = host_, device = device_] { static_cast<SinkHost*>(host)->open(device); }, Qt::QueuedConnection);
}

void QtAudioBackend::stop() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->source = nullptr;
    }
    if (host_)
        QMetaObject::invokeMethod(
            host_, [host = host_] { static_cast<SinkHost*>(host)->close(); }, Qt::QueuedConnection);
}

std::uint64_t QtAudioBackend::latency() const { return shared_->latency; }

void QtAudioBackend::forgetWarning() { warned = false; }

}  // namespace rv
