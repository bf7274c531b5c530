// Plays a movie made in code and drives it with the mouse and the keyboard, collecting what it
// traces. Points are stage pixels.
#pragma once

#include "SwfWriter.h"
#include "swf/player/Player.h"

#include <QStringList>
#include <memory>

namespace rv::test {

class InputRun {
public:
    explicit InputRun(const swfwriter::Tags& tags, int swfVersion = 8) {
        swfwriter::MovieHeader header;
        header.version = static_cast<uint8_t>(swfVersion);
        const QByteArray bytes = swfwriter::writeSwf(header, tags);
        auto movie =
            swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
        if (!movie) return;
        player_ = std::make_unique<swf::Player>(*movie);
        player_->setTraceSink([this](const QString& line) { lines << line; });
        player_->tick();
    }

    bool loaded() const { return player_ != nullptr; }
    swf::Player& player() { return *player_; }

    InputRun& move(double x, double y) {
        player_->mouseMove(pixels(x, y));
        return *this;
    }
    InputRun& down(double x, double y) {
        player_->mouseDown(pixels(x, y));
        return *this;
    }
    InputRun& up(double x, double y) {
        player_->mouseUp(pixels(x, y));
        return *this;
    }
    InputRun& click(double x, double y) { return down(x, y).up(x, y); }
    InputRun& keyDown(int code, int ascii = 0) {
        player_->keyDown({code, ascii});
        return *this;
    }
    InputRun& keyUp(int code, int ascii = 0) {
        player_->keyUp({code, ascii});
        return *this;
    }
    InputRun& key(int code, int ascii = 0) { return keyDown(code, ascii).keyUp(code, ascii); }
    InputRun& tick() {
        player_->tick();
        return *this;
    }

    QStringList lines;

private:
    static QPointF pixels(double x, double y) { return {x * 20, y * 20}; }
    std::unique_ptr<swf::Player> player_;
};

}  // namespace rv::test
