// Script benchmarks: frames per second of movies whose frame scripts run loops (arithmetic,
// members of objects and of a clip, function calls, string building, sorting), and the resident
// size of a movie that makes and drops 100,000 objects a frame.
//   build/bench/rv_bench --benchmark_filter=Script
// With RV_BENCH_MOVIES=<folder> the movies are also written there (script_<name>.swf), so other
// players can be timed on the same files.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>

#include <fstream>
#include <functional>

#include "SwfWriter.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"

namespace {

using rv::swfwriter::Actions;
using Body = std::function<void(Actions&)>;

enum Op : uint8_t {
    Add2 = 0x47,
    Less2 = 0x48,
    Modulo = 0x3F,
    Multiply = 0x0C,
    Not = 0x12,
    Increment = 0x50,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallFunction = 0x3D,
    CallMethod = 0x52,
    InitObject = 0x43,
    InitArray = 0x42,
    NewObject = 0x40,
    Return = 0x3E,
    Pop = 0x17,
};

Actions& getVar(Actions& a, const char* name) { return a.pushString(name).op(GetVariable); }

// i = 0; while (i < count) { body; i++; }
void loop(Actions& a, int count, const Body& body) {
    Actions condition;
    getVar(condition, "i").pushInt(count).op(Less2).op(Not);
    Actions rest;
    body(rest);
    rest.pushString("i");
    getVar(rest, "i").op(Increment).op(SetVariable);
    constexpr int kBranchSize = 5;
    a.pushString("i").pushInt(0).op(SetVariable);
    getVar(a, "i").pushInt(count).op(Less2).op(Not);
    a.branchIf(static_cast<int16_t>(rest.size() + kBranchSize));
    body(a);
    a.pushString("i");
    getVar(a, "i").op(Increment).op(SetVariable);
    a.jump(static_cast<int16_t>(-(condition.size() + kBranchSize + rest.size() + kBranchSize)));
}

struct ScriptMovie {
    const char* name;
    Actions setup;  // runs once, in frame 1
    Actions frame;  // runs every frame
};

ScriptMovie arithmetic() {
    ScriptMovie m{"arithmetic", {}, {}};
    m.setup.pushString("x").pushInt(0).op(SetVariable);
    loop(m.frame, 20000, [](Actions& a) {
        a.pushString("x");
        getVar(a, "x");
        getVar(a, "i").pushInt(3).op(Multiply).pushInt(7).op(Modulo).op(Add2).op(SetVariable);
    });
    return m;
}

ScriptMovie objectMembers() {
    ScriptMovie m{"object_members", {}, {}};
    m.setup.pushString("o")
        .pushString("a")
        .pushInt(0)
        .pushString("b")
        .pushInt(1)
        .pushInt(2)
        .op(InitObject)
        .op(SetVariable);
    loop(m.frame, 20000, [](Actions& a) {
        getVar(a, "o").pushString("a");
        getVar(a, "o").pushString("a").op(GetMember);
        getVar(a, "o").pushString("b").op(GetMember).op(Add2).op(SetMember);
    });
    return m;
}

ScriptMovie clipMembers() {
    ScriptMovie m{"clip_members", {}, {}};
    loop(m.frame, 10000, [](Actions& a) {
        getVar(a, "_root").pushString("_alpha");
        getVar(a, "i").pushInt(100).op(Modulo).op(SetMember);
        getVar(a, "_root").pushString("v");
        getVar(a, "_root").pushString("_alpha").op(GetMember).op(SetMember);
    });
    return m;
}

ScriptMovie functionCalls() {
    ScriptMovie m{"function_calls", {}, {}};
    Actions body;
    getVar(body, "n").pushInt(1).op(Add2).op(Return);
    m.setup.defineFunction("f", {"n"}, body);
    loop(m.frame, 10000, [](Actions& a) {
        a.pushString("x");
        getVar(a, "i").pushInt(1).pushString("f").op(CallFunction).op(SetVariable);
    });
    return m;
}

ScriptMovie stringBuilding() {
    ScriptMovie m{"string_building", {}, {}};
    m.frame.pushString("s").pushString("").op(SetVariable);
    loop(m.frame, 5000, [](Actions& a) {
        a.pushString("s");
        getVar(a, "s");
        getVar(a, "i").op(Add2).pushString(",").op(Add2).op(SetVariable);
    });
    return m;
}

ScriptMovie arraySort() {
    ScriptMovie m{"array_sort", {}, {}};
    m.frame.pushString("a").pushInt(0).op(InitArray).op(SetVariable);
    loop(m.frame, 2000, [](Actions& a) {
        getVar(a, "i").pushInt(7919).op(Multiply).pushInt(1000).op(Modulo).pushInt(1);
        getVar(a, "a").pushString("push").op(CallMethod).op(Pop);
    });
    m.frame.pushInt(0);
    getVar(m.frame, "a").pushString("sort").op(CallMethod).op(Pop);
    return m;
}

// 100,000 objects made and dropped each frame.
ScriptMovie objectChurn() {
    ScriptMovie m{"object_churn", {}, {}};
    loop(m.frame, 100000, [](Actions& a) { a.pushString("o").pushInt(0).op(InitObject).op(SetVariable); });
    return m;
}

// Two frames with the same script, so the movie loops and the script runs every frame.
std::shared_ptr<const swf::Movie> build(const ScriptMovie& script) {
    rv::swfwriter::Tags tags;
    tags.doAction(script.setup).doAction(script.frame).showFrame();
    tags.doAction(script.frame).showFrame().end();
    rv::swfwriter::MovieHeader header;
    header.version = 8;
    const QByteArray bytes = rv::swfwriter::writeSwf(header, tags);
    if (const QString folder = qEnvironmentVariable("RV_BENCH_MOVIES"); !folder.isEmpty()) {
        QFile file(QDir(folder).filePath(QStringLiteral("script_%1.swf").arg(QLatin1String(script.name))));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return movie ? *movie : nullptr;
}

void ScriptFrames(benchmark::State& state, ScriptMovie (*make)()) {
    const auto movie = build(make());
    if (!movie) {
        state.SkipWithError("movie not written");
        return;
    }
    swf::Player player(movie);
    for (auto _ : state) player.tick();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(ScriptFrames, arithmetic, &arithmetic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrames, object_members, &objectMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrames, clip_members, &clipMembers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrames, function_calls, &functionCalls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrames, string_building, &stringBuilding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrames, array_sort, &arraySort)->Unit(benchmark::kMillisecond);

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// 1,000 frames of object_churn: the resident size after frame 100 and after frame 1,000 should
// be about the same (the collector keeps up).
void ScriptMemory(benchmark::State& state) {
    const auto movie = build(objectChurn());
    if (!movie) {
        state.SkipWithError("movie not written");
        return;
    }
    double early = 0, late = 0;
    for (auto _ : state) {
        swf::Player player(movie);
        for (int frame = 1; frame <= 1000; ++frame) {
            player.tick();
            if (frame == 100) early = residentMiB();
        }
        late = residentMiB();
    }
    state.counters["rssMiB@100"] = early;
    state.counters["rssMiB@1000"] = late;
    state.counters["growth"] = late / early;
}
BENCHMARK(ScriptMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
