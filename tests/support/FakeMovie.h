// A movie control for tests: a movie of any length whose frame numbers are kept exactly as set
// (no clamping), with a log of every operation in the order it was called.
#pragma once

#include <QStringList>

#include "playback/MovieOps.h"

namespace rv::test {

class FakeMovie : public MovieOps {
public:
    QString movie() const override { return path; }
    void setMovie(const QString& p) override {
        path = p;
        frame = 0;
        log << QStringLiteral("Movie=") + p;
    }
    void play() override {
        playing = true;
        log << QStringLiteral("Play");
    }
    void stop() override {
        playing = false;
        log << QStringLiteral("Stop");
    }
    std::int32_t frameNum() const override { return frame; }
    void setFrameNum(std::int32_t f) override {
        frame = f;
        frames.push_back(f);
        log << QStringLiteral("FrameNum=%1").arg(f);
    }
    std::int32_t totalFrames() const override { return total; }
    void setLoop(bool l) override {
        loop = l;
        log << QStringLiteral("Loop=%1").arg(l ? "True" : "False");
    }
    void setVisible(bool v) override {
        visible = v;
        log << QStringLiteral("Visible=%1").arg(v ? "True" : "False");
    }

    QString path;
    std::int32_t frame = 0;
    std::int32_t total = 0;
    bool playing = false;
    bool loop = true;
    bool visible = true;
    std::vector<std::int32_t> frames;  // every frame number set, in order
    QStringList log;
};

}  // namespace rv::test
