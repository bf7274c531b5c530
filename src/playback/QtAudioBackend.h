// Plays the movie's sound through the system's sound server (PulseAudio or PipeWire).
#pragma once

#include "swf/audio/AudioBackend.h"

#include <QAudioDevice>
#include <memory>

class QObject;
class QThread;

namespace rv {

// QAudioSink pulls the mix on a thread of its own, so a slow frame does not starve the device.
// Without a device, or when the device fails, the movie plays silently and one warning says so.
class QtAudioBackend : public swf::audio::AudioBackend {
public:
    QtAudioBackend();  // the default output
    explicit QtAudioBackend(const QAudioDevice& device);
    ~QtAudioBackend() override;

    void start(swf::audio::SampleSource& source) override;
    // The source is not touched once stop() returns; the device closes behind it.
    void stop() override;

    struct Shared;

private:
    QAudioDevice device_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QObject* host_ = nullptr;  // lives on thread_
};

}  // namespace rv
