// Files a movie asked to load (XML.load, LoadVars.load, loadVariables, loadMovie...). A request is
// answered on a later frame, as the player answers downloads: the file is read then, through the
// host, from the movie's own folder only. Names that leave the folder (URLs, absolute paths,
// "..") are refused at once and reported, and their requests fail on the next frame.
#pragma once

#include "swf/avm1/Value.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace swf::avm1 {

class Activation;
class Interpreter;
class Tracer;

class LoadQueue {
public:
    // What to do with the file's bytes, or with none when it could not be had.
    using Delivery = std::function<void(Activation&, const std::optional<QByteArray>&)>;

    // Queues a request for `path`; `keep` are the values `deliver` refers to, kept alive until then.
    void request(Interpreter& vm, const QString& path, std::vector<Value> keep, Delivery deliver);
    // Work that waits until this frame's deliveries are done and the actions they queued ran
    // (MovieClipLoader's onLoadInit); the latest first, as the player runs new clips first.
    void afterDelivery(std::vector<Value> keep, std::function<void(Activation&)> then);
    // Answers the requests made before this frame, in the order they were made.
    void deliver(Interpreter& vm);
    bool empty() const { return pending_.empty(); }
    void trace(Tracer& tracer) const;

private:
    struct Pending {
        QString path;
        bool allowed = false;
        std::vector<Value> keep;
        Delivery deliver;
    };
    struct After {
        std::vector<Value> keep;
        std::function<void(Activation&)> then;
    };
    std::vector<Pending> pending_;
    std::vector<After> after_;
};

// Text of a loaded file: UTF-8 unless a byte order mark says UTF-16.
QString decodeLoadedText(const QByteArray& bytes);

}  // namespace swf::avm1

namespace swf::avm1 {

class Object;

// XML.load, LoadVars.load and their sendAndLoad: `target.loaded` becomes false and its byte
// counts 0 and undefined; on a later frame the counts become the file's size and
// `target.onData(text)` runs (with undefined when the file could not be read).
void loadData(Activation& activation, Object* target, const QString& path);

// What a default onData does with `source`: `take` it (parse, decode), set `loaded` and call
// onLoad(true); or onLoad(false) when nothing came.
void receiveData(Activation& activation, Object* target, const Value& source,
                 void (*take)(Activation&, Object*, const QString&));

// The methods XML and LoadVars share: load, sendAndLoad, send, the byte counts, and the events
// of a load (onLoad does nothing; onData is `dataHandler`).
void installLoadingMethods(Interpreter& vm, Object* proto,
                           Value (*dataHandler)(Activation&, Object*, std::span<const Value>));

// "a=1&b=two%20words" into members of `target` (LoadVars.decode, loadVariables); '+' is a space.
void decodeVariables(Activation& activation, Object* target, const QString& text);

}  // namespace swf::avm1
