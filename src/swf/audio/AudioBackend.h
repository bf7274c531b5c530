// Where the mix goes: a sound device, or nowhere. Backends pull; the mixer never waits on one.
#pragma once

#include <cstdint>
#include <span>

namespace swf::audio {

// Gives the next interleaved stereo frames at kOutputRate, 16-bit.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual void render(std::span<std::int16_t> interleaved) = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts pulling from `source`, which must outlive stop() or the backend. Without a working
    // device the backend stays silent (and says so once); playing goes on either way.
    virtual void start(SampleSource& source) = 0;
    virtual void stop() = 0;
    // Output samples (per channel) pulled but not yet heard: how far the mix runs ahead.
    virtual std::uint64_t latency() const { return 0; }
};

// For tests and the headless renderer: takes nothing unless asked to.
class NullAudioBackend : public AudioBackend {
public:
    void start(SampleSource& source) override { source_ = &source; }
    void stop() override { source_ = nullptr; }
    bool started() const { return source_ != nullptr; }
    // Pulls `out.size() / 2` frames as a device would; silence when not started.
    void pull(std::span<std::int16_t> out);

private:
    SampleSource* source_ = nullptr;
};

}  // namespace swf::audio
