// Common steps of test scripts written with the action assembler: reading and writing members
// by dotted paths, calling methods, tracing. Arguments are strings, numbers, booleans, null, or
// the value at a path (Ref).
#pragma once

#include "Actions.h"

#include <QStringList>
#include <variant>
#include <vector>

namespace rv::test {

struct NullArg {};
struct Ref {
    QString path;
};
using ScriptArg = std::variant<QString, double, bool, NullArg, Ref>;

class ScriptSteps {
public:
    enum : uint8_t {
        GetVariable = 0x1C,
        SetVariable = 0x1D,
        GetMember = 0x4E,
        SetMember = 0x4F,
        CallMethod = 0x52,
        CallFunction = 0x3D,
        NewObject = 0x40,
        Pop = 0x17,
        Trace = 0x26,
    };

    // Pushes the value at `path` ("tf", "_root.tf.text").
    ScriptSteps& get(const QString& path) {
        const QStringList parts = path.split(u'.');
        a_.pushString(parts.front()).op(GetVariable);
        for (qsizetype i = 1; i < parts.size(); ++i) a_.pushString(parts[i]).op(GetMember);
        return *this;
    }
    // path.member = value, or variable = value for a path without a dot.
    ScriptSteps& set(const QString& path, const ScriptArg& value) {
        const qsizetype dot = path.lastIndexOf(u'.');
        if (dot < 0) {
            a_.pushString(path);
            push(value);
            a_.op(SetVariable);
            return *this;
        }
        get(path.left(dot));
        a_.pushString(path.mid(dot + 1));
        push(value);
        a_.op(SetMember);
        return *this;
    }
    // path.method(args), leaving the result on the stack.
    ScriptSteps& call(const QString& path, const QString& method, const std::vector<ScriptArg>& args = {}) {
        for (auto it = args.rbegin(); it != args.rend(); ++it) push(*it);
        a_.pushInt(static_cast<int32_t>(args.size()));
        get(path);
        a_.pushString(method).op(CallMethod);
        return *this;
    }
    // Calls and drops the result.
    ScriptSteps& run(const QString& path, const QString& method, const std::vector<ScriptArg>& args = {}) {
        call(path, method, args);
        a_.op(Pop);
        return *this;
    }
    // variable = new Name(args)
    ScriptSteps& makeNew(const QString& variable, const QString& className, const std::vector<ScriptArg>& args = {}) {
        a_.pushString(variable);
        for (auto it = args.rbegin(); it != args.rend(); ++it) push(*it);
        a_.pushInt(static_cast<int32_t>(args.size())).pushString(className).op(NewObject).op(SetVariable);
        return *this;
    }
    // The member `name` of the value on the stack.
    ScriptSteps& member(const QString& name) {
        a_.pushString(name).op(GetMember);
        return *this;
    }
    ScriptSteps& trace(const QString& path) {
        get(path);
        a_.op(Trace);
        return *this;
    }
    ScriptSteps& traceText(const QString& text) {
        a_.trace(text);
        return *this;
    }
    // Traces what the last call left on the stack.
    ScriptSteps& traceResult() {
        a_.op(Trace);
        return *this;
    }
    ScriptSteps& push(const ScriptArg& value) {
        if (const auto* text = std::get_if<QString>(&value)) a_.pushString(*text);
        if (const auto* number = std::get_if<double>(&value)) a_.push(*number);
        if (const auto* flag = std::get_if<bool>(&value)) a_.push(*flag);
        if (std::holds_alternative<NullArg>(value)) a_.pushNull();
        if (const auto* ref = std::get_if<Ref>(&value)) get(ref->path);
        return *this;
    }

    const swfwriter::Actions& actions() const { return a_; }
    operator const swfwriter::Actions&() const { return a_; }

private:
    swfwriter::Actions a_;
};

}  // namespace rv::test
