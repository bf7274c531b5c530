// Running script from outside any action block (an input event, a listener): an activation on
// the global scope in the movie's version, and the guard that keeps a script's throw or abort
// from leaving the event.
#pragma once

#include "swf/avm1/Activation.h"

#include <memory>
#include <optional>

namespace swf::avm1 {

class ScriptCall {
public:
    explicit ScriptCall(Interpreter& vm);
    Activation& operator*() { return *activation_; }
    Activation* operator->() { return &*activation_; }

    // Runs `body`; an uncaught throw ends it quietly, an abort is reported.
    template <typename F>
    void guarded(F&& body) {
        try {
            body(*activation_);
        } catch (const ScriptThrow&) {
        } catch (const ScriptAbort& abort) {
            reportAbort(abort.reason);
        }
    }

private:
    void reportAbort(const QString& reason);

    Interpreter& vm_;
    std::optional<Activation> activation_;
};

}  // namespace swf::avm1
