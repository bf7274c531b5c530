// The cache scan and a full filter rebuild over 5000 movie files in 301 subfolders, each reported
// with its ratio to the time `find` takes to list and stat the same tree: "vs_find" in elapsed
// time, "cpu_vs_find" in processor time (steadier on a busy machine).
// RV_BENCH_CACHE names the cache folder to use (built there when missing); by default a
// temporary one is built.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>

#include "app/Module1.h"
#include "platform/Platform.h"
#include "playback/MovieControl.h"
#include "playback/MovieOps.h"
#include "search/SearchCommands.h"
#include "search/SearchState.h"

namespace {

using namespace rv;

constexpr int Folders = 301;
constexpr int Files = 5000;

// Only the registry answers; everything else the scan asks of the system does nothing.
class BenchPlatform final : public Platform {
public:
    explicit BenchPlatform(QString cache) : cache_(std::move(cache)) {}
    void yield() override {}
    void beep() override {}
    MessageAnswer messageBox(const QString&, const QString&, MessageButtons, MessageIcon) override {
        return MessageAnswer::Ok;
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    void setClipboardImage(const QImage&) override {}
    void setHourglass(bool) override {}
    void pinPointer(const QRect&) override {}
    void freePointer() override {}
    QSize screenSize() const override { return {1024, 768}; }
    QSize availableScreenSize() const override { return {1024, 768}; }
    int twipsPerPixel() const override { return 15; }
    bool anotherInstanceRunning() override { return false; }
    bool passToRunningInstance(const QString&) override { return false; }
    void onTextFromLaterStart(std::function<void(const QString&)>) override {}
    QString programFolder() const override { return {}; }
    QString commandLine() const override { return {}; }
    QString workingFolder() const override { return {}; }
    bool folderWritable(const QString&) const override { return false; }
    QString readUserRegistryValue(const QString&, const QString&) const override { return cache_; }
    void endProcess() override {}
    QString userDataFolder() const override { return {}; }
    QString userConfigFolder() const override { return {}; }
    bool runTool(const QString&, const QStringList&) override { return false; }

private:
    QString cache_;
};

// A cache like a browser leaves it: 301 subfolders, 5000 movies spread over them, other files beside.
class CacheTree {
public:
    CacheTree() : cacheFolder_(qEnvironmentVariable("RV_BENCH_CACHE", dir_.path() + QStringLiteral("/cache"))) {
        if (!QDir(cacheFolder_).exists()) build();
        timeFind();
    }
    QString cacheFolder() const { return cacheFolder_; }
    double findSeconds() const { return findSeconds_; }
    double findCpuSeconds() const { return findCpuSeconds_; }

private:
    void build() const {
        const QString content = cacheFolder() + QStringLiteral("/Content.IE5/");
        for (int f = 0; f < Folders; ++f) QDir().mkpath(content + QStringLiteral("F%1").arg(f, 3, 10, QChar(u'0')));
        for (int i = 0; i < Files; ++i) {
            const QString folder = content + QStringLiteral("F%1/").arg(i % Folders, 3, 10, QChar(u'0'));
            QFile movie(folder + QStringLiteral("movie%1[1].swf").arg(i));
            if (movie.open(QIODevice::WriteOnly)) movie.resize(1000 + 37 * i);
            QFile page(folder + QStringLiteral("page%1[1].htm").arg(i));
            if (page.open(QIODevice::WriteOnly)) page.resize(100);
        }
    }

    static double childCpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

    // The best of several runs of `find` listing every file with its size.
    void timeFind() {
        findSeconds_ = findCpuSeconds_ = 1e9;
        for (int run = 0; run < 10; ++run) {
            const double cpuBefore = childCpuSeconds();
            QElapsedTimer clock;
            clock.start();
            QProcess find;
            find.setStandardOutputFile(QProcess::nullDevice());
            find.start(QStringLiteral("find"),
                       {cacheFolder() + QStringLiteral("/Content.IE5"), QStringLiteral("-type"), QStringLiteral("f"),
                        QStringLiteral("-printf"), QStringLiteral("%s %p\\n")});
            find.waitForFinished(-1);
            findSeconds_ = std::min(findSeconds_, static_cast<double>(clock.nsecsElapsed()) / 1e9);
            findCpuSeconds_ = std::min(findCpuSeconds_, childCpuSeconds() - cpuBefore);
        }
    }

    QTemporaryDir dir_;
    QString cacheFolder_;
    double findSeconds_ = 0;
    double findCpuSeconds_ = 0;
};

const CacheTree& tree() {
    static const CacheTree built;
    return built;
}

struct Search {
    BenchPlatform platform{tree().cacheFolder()};
    Module1 m;
    MovieControl Flash;
    MovieControlOps flashOps{Flash};
    SearchState state;
    SearchCommands commands{m, platform, state, MainWindowLink{flashOps, {}}};
    Search() { m.Settings.SkipDuplicateNames = 1; }
};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Step>
void timeAgainstFind(benchmark::State& bench, Step step) {
    double seconds = 0;
    double cpuSeconds = 0;
    for (auto _ : bench) {
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += processCpuSeconds() - cpuStart;
    }
    const auto runs = static_cast<double>(bench.iterations());
    bench.counters["find_ms"] = tree().findSeconds() * 1e3;
    bench.counters["vs_find"] = seconds / runs / tree().findSeconds();
    bench.counters["cpu_vs_find"] = tree().findCpuSeconds() > 0 ? cpuSeconds / runs / tree().findCpuSeconds() : 0;
}

void ScanCache(benchmark::State& bench) {
    Search search;
    timeAgainstFind(bench, [&] { search.commands.ScanCache(); });
    bench.counters["rows"] = search.commands.model().rowCount();
}
BENCHMARK(ScanCache)->Unit(benchmark::kMillisecond);

void FilterRebuild(benchmark::State& bench) {
    Search search;
    search.commands.ScanCache();
    timeAgainstFind(bench, [&] { search.commands.ApplyFilter(QString()); });
    bench.counters["rows"] = search.commands.model().rowCount();
}
BENCHMARK(FilterRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
