// Everything a movie may ask of the program around the engine: trace lines, URL and fscommand
// requests, the clock, random numbers, and files next to the movie. The engine never opens a URL
// or runs a program itself; a host decides what to do with a request and by default does nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

struct UrlRequest {
    QString url;
    QString target;  // window or level/clip the movie named
    QString method;  // "", "GET" or "POST"
};

class PlayerHost {
public:
    virtual ~PlayerHost() = default;
    virtual void trace(const QString& line) = 0;
    // A message for the developer (stderr): scripts stopped, requests refused.
    virtual void warning(const QString& message) = 0;
    // getURL to a window, and fscommand other than "quit": refused unless a host acts on them.
    virtual void urlRequested(const UrlRequest& request) { (void)request; }
    virtual void fsCommand(const QString& command, const QString& arguments) {
        (void)command;
        (void)arguments;
    }
    // fscommand("quit"): the movie asks to end.
    virtual void quitRequested() {}
    // Milliseconds since the movie started, as getTimer() reports them.
    virtual double milliseconds() = 0;
    // Milliseconds since 1970 (UTC), for Date.
    virtual double epochMilliseconds() = 0;
    // A random number in [0, 1).
    virtual double random() = 0;
    // The bytes of a file next to the movie, named by a relative path that the engine already
    // checked stays inside the movie's folder. None when it cannot be read.
    virtual std::optional<QByteArray> readMovieFile(const QString& relativePath) {
        (void)relativePath;
        return std::nullopt;
    }
};

// A host for tests and headless runs: keeps trace lines, its clock moves only when told to,
// random numbers come from a fixed seed, and nothing else is acted upon.
class NullHost : public PlayerHost {
public:
    void trace(const QString& line) override { lines.push_back(line); }
    void warning(const QString& message) override { warnings.push_back(message); }
    void quitRequested() override { quit = true; }
    double milliseconds() override { return clock; }
    double epochMilliseconds() override { return epochStart + clock; }
    double random() override;

    std::vector<QString> lines;
    std::vector<QString> warnings;
    double clock = 0;
    double epochStart = 0;
    bool quit = false;

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace swf
