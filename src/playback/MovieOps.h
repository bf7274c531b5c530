// The operations the commands carry out on a movie control, as an interface, so that the
// commands can be driven against a movie of any length in tests. MovieControlOps forwards to
// the real control.
#pragma once

#include <QString>
#include <cstdint>

#include "playback/MovieControl.h"

namespace rv {

class MovieOps {
public:
    virtual ~MovieOps() = default;
    virtual QString movie() const = 0;
    virtual void setMovie(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual std::int32_t frameNum() const = 0;
    virtual void setFrameNum(std::int32_t frame) = 0;
    virtual std::int32_t totalFrames() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void setVisible(bool visible) = 0;
};

class MovieControlOps final : public MovieOps {
public:
    explicit MovieControlOps(MovieControl& control) : control_(control) {}
    QString movie() const override { return control_.movie(); }
    void setMovie(const QString& path) override { control_.setMovie(path); }
    void play() override { control_.play(); }
    void stop() override { control_.stop(); }
    std::int32_t frameNum() const override { return control_.frameNum(); }
    void setFrameNum(std::int32_t frame) override { control_.setFrameNum(frame); }
    std::int32_t totalFrames() const override { return control_.totalFrames(); }
    void setLoop(bool loop) override { control_.setLoop(loop); }
    void setVisible(bool visible) override { control_.setVisible(visible); }

private:
    MovieControl& control_;
};

}  // namespace rv
