// Plays the movie's sound through the system's sound server (PulseAudio or PipeWire).
#pragma once

#include "swf/audio/AudioBackend.h"

#include <QAudioDevice>
#include <memory>

class QObject;
class QThread;

namespace rv {

// QAudioSink pulls the mix on a thread of its own, so a slow frame does not starve the device.
// Without a device, or when the device fails, the mix is still pulled in real time and thrown
// away, so sounds end and streams pace the movie as they would be heard; the first backend that
// finds no sound says so once for the whole program.
class QtAudioBackend : public swf::audio::AudioBackend {
public:
    QtAudioBackend();  // the default output
    explicit QtAudioBackend(const QAudioDevice& device);
    ~QtAudioBackend() override;

    void start(swf::audio::SampleSource& source) override;
    // The source is not touched once stop() returns; the device closes behind it.
    void stop() override;
    // What the device holds ahead of what is heard.
    std::uint64_t latency() const override;

    // The program's one warning about missing sound may be given again (for tests).
    static void forgetWarning();

    struct Shared;

private:
    QAudioDevice device_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QObject* host_ = nullptr;  // lives on thread_
};

}  // namespace rv
