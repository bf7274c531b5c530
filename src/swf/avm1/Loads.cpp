/*
 * Keeps the file loads scripts ask for and the methods XML and LoadVars share. `request` checks
 * the path at once but only records it. `deliver`, called once per frame, reads each recorded file
 * through the host and hands the bytes to its callback inside a fresh global-scope activation. It
 * then runs the actions those callbacks queued, and then the `afterDelivery` work in reverse
 * order. `loadData` and `receiveData` form the two halves of a data load: the request with its
 * reset byte counts, and what a default onData does with the text.
 */
#include "swf/avm1/Loads.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/Requests.h"
#include "swf/avm1/UrlEncoding.h"
#include "swf/avm1/object/Heap.h"
#include "swf/avm1/object/Scope.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/Stage.h"

#include <QStringDecoder>

namespace swf::avm1 {

// A refused path is still queued, with `allowed` false, so the request fails on the next frame
// like a missing file instead of failing inside the calling script.
void LoadQueue::request(Interpreter& vm, const QString& path, std::vector<Value> keep, Delivery deliver) {
    const bool allowed = isMovieRelativePath(path);
    if (!allowed)
        vm.host().warning(
            QStringLiteral("refused to load \"%1\": only files in the movie's folder are read").arg(path));
    pending_.push_back({path, allowed, std::move(keep), std::move(deliver)});
}

void LoadQueue::afterDelivery(std::vector<Value> keep, std::function<void(Activation&)> then) {
    after_.push_back({std::move(keep), std::move(then)});
}

namespace {

// Runs a native callback that may call scripts, as an event handler runs.
void runHandler(Interpreter& vm, const std::function<void(Activation&)>& handler) {
    // The empty block carries the movie's SWF version, so version-dependent conversions in the
    // handler behave as in the movie's own scripts; the activation has no target or `this`.
    auto block = std::make_shared<ActionBlock>();
    block->swfVersion = vm.stage().movie().header.version;
    Activation activation(vm, block, nullptr, nullptr, nullptr, 0);
    activation.setScope(vm.heap().make<Scope>(Scope::Kind::Global, vm.globals().global, nullptr));
    // An uncaught script exception silently ends only this handler; a budget abort is reported,
    // and delivery of the remaining loads continues either way.
    try {
        handler(activation);
    } catch (const ScriptThrow&) {
        // An exception nobody catches ends the handler, as the player does.
    } catch (const ScriptAbort& abort) {
        vm.reportAbort(abort.reason);
    }
}

}  // namespace

void LoadQueue::deliver(Interpreter& vm) {
    if (pending_.empty()) return;
    // Moving the list out first means loads requested by a delivery (an onData calling load again)
    // land in a fresh `pending_` and are answered on the next frame; `clear` makes the moved-from
    // vector certainly empty.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& load : due) {
        std::optional<QByteArray> bytes;
        // For a refused path the host is never asked, and `bytes` stays empty, so the delivery
        // sees a failure.
        if (load.allowed) bytes = vm.host().readMovieFile(load.path);
        runHandler(vm, [&](Activation& activation) { load.deliver(activation, bytes); });
    }
    // The actions queued by all deliveries run before any after-delivery work, so that work sees
    // their effects.
    vm.runQueue();
    std::vector<After> after = std::move(after_);
    after_.clear();
    // Walks backwards, so the most recently registered work runs first; the queue is drained after
    // each one.
    for (auto it = after.rbegin(); it != after.rend(); ++it) {
        runHandler(vm, it->then);
        vm.runQueue();
    }
}

// Marks the kept values of waiting requests and after-work, so the objects their callbacks capture
// survive collection until they run.
void LoadQueue::trace(Tracer& tracer) const {
    for (const Pending& load : pending_)
        for (const Value& value : load.keep) tracer.mark(value);
    for (const After& after : after_)
        for (const Value& value : after.keep) tracer.mark(value);
}

// Byte order marks are stripped before decoding; for example, FF FE 41 00 decodes as UTF-16LE to
// "A". Without a mark the bytes are read as UTF-8.
QString decodeLoadedText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

}  // namespace swf::avm1

namespace swf::avm1 {

namespace {

// The counts stay through `delete`, as the player keeps them.
void setByteCounts(Object* target, const Value& loaded, const Value& total) {
    target->define(QStringLiteral("_bytesLoaded"), loaded, DontDelete);
    target->define(QStringLiteral("_bytesTotal"), total, DontDelete);
}

}  // namespace

void loadData(Activation& activation, Object* target, const QString& path) {
    // The reset happens at request time, so a script polling right after load() sees `loaded`
    // false, 0 bytes loaded and an undefined total.
    activation.setMember(Value(target), QStringLiteral("loaded"), Value(false));
    setByteCounts(target, Value(0), Value());
    activation.vm().loads().request(activation.vm(), path, {Value(target)},
                                    [target](Activation& at, const std::optional<QByteArray>& bytes) {
                                        Value text;
                                        if (bytes) {
                                            // Both counts get the full size, e.g. a 120-byte file
                                            // gives 120 and 120; a failed read leaves them at 0
                                            // and undefined.
                                            const auto size = static_cast<double>(bytes->size());
                                            setByteCounts(target, Value(size), Value(size));
                                            text = decodeLoadedText(*bytes);
                                        }
                                        const Value args[] = {text};
                                        at.callMethod(Value(target), QStringLiteral("onData"), args);
                                    });
}

void decodeVariables(Activation& activation, Object* target, const QString& text) {
    // From SWF 6 on, escapes decode as UTF-8.
    const bool utf8 = activation.swfVersion() >= 6;
    // Empty parts are dropped, so "a=1&&b=2" sets two members. A part without '=' sets its name to
    // an empty string. Only the first '=' splits, so "a=b=c" sets `a` to "b=c".
    for (const QString& pair : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? pair : pair.left(equals);
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        activation.setMember(Value(target), urlDecode(name, utf8, true), Value(urlDecode(value, utf8, true)));
    }
}

void receiveData(Activation& activation, Object* target, const Value& source,
                 void (*take)(Activation&, Object*, const QString&)) {
    // Any value but undefined counts as received, even an empty string.
    const bool received = !source.isUndefined();
    if (received) {
        take(activation, target, activation.toString(source));
        activation.setMember(Value(target), QStringLiteral("loaded"), Value(true));
    }
    const Value success[] = {Value(received)};
    activation.callMethod(Value(target), QStringLiteral("onLoad"), success);
}

namespace {

Value load(Activation& activation, Object* self, std::span<const Value> args) {
    // True means only that the request was queued: a refused path still returns true and fails
    // later through onData(undefined).
    if (!self || args.empty()) return false;
    loadData(activation, self, activation.toString(args[0]));
    return true;
}

// sendAndLoad(url, target): nothing is sent; the file's text is loaded into `target`.
Value sendAndLoad(Activation& activation, Object*, std::span<const Value> args) {
    // `this` is ignored; the text goes to the second argument, and a non-object there makes the
    // call return false without loading.
    Object* target = arg(args, 1).objectOrNull();
    if (args.empty() || !target) return false;
    loadData(activation, target, activation.toString(args[0]));
    return true;
}

// send(url, window): a page the movie wants opened; the host decides (and by default refuses).
Value send(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty()) return false;
    activation.vm().host().urlRequested(
        UrlRequest{activation.toString(args[0]), activation.toString(arg(args, 1)), QStringLiteral("POST")});
    return true;
}

// Serves as addRequestHeader and as the default onLoad.
Value nothing(Activation&, Object*, std::span<const Value>) { return Value(); }

// Reads through getMember, so a script's own `_bytesLoaded` member or getter is what gets
// returned.
Value getBytesLoaded(Activation& activation, Object* self, std::span<const Value>) {
    return activation.getMember(Value(self), QStringLiteral("_bytesLoaded"));
}

Value getBytesTotal(Activation& activation, Object* self, std::span<const Value>) {
    return activation.getMember(Value(self), QStringLiteral("_bytesTotal"));
}

}  // namespace

void installLoadingMethods(Interpreter& vm, Object* proto, NativeCall dataHandler) {
    vm.defineMethod(proto, QStringLiteral("load"), &load);
    vm.defineMethod(proto, QStringLiteral("sendAndLoad"), &sendAndLoad);
    vm.defineMethod(proto, QStringLiteral("send"), &send);
    vm.defineMethod(proto, QStringLiteral("getBytesLoaded"), &getBytesLoaded);
    vm.defineMethod(proto, QStringLiteral("getBytesTotal"), &getBytesTotal);
    vm.defineMethod(proto, QStringLiteral("addRequestHeader"), &nothing);
    vm.defineMethod(proto, QStringLiteral("onLoad"), &nothing);
    vm.defineMethod(proto, QStringLiteral("onData"), dataHandler);
    // Set directly rather than through defineMethod, with DontEnum so it stays out of for-in loops
    // like the methods.
    proto->define(QStringLiteral("contentType"), Value(QStringLiteral("application/x-www-form-urlencoded")), DontEnum);
}

}  // namespace swf::avm1
