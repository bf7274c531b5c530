// Writes the benchmark movies into a folder, for timing them beside another player, and the trial
// movies for trying the player by hand:
//   build/bench/rv_bench_movies DIR && bench/frame_rate_vs_peer.py --peers PEERS DIR/*.swf
#include "BenchMovies.h"
#include "TrialMovies.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // The embedded font's outlines come from the font database, which wants an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rv_bench_movies DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    auto movies = rv::bench::allBenchMovies();
    for (auto& trial : rv::bench::allTrialMovies()) movies.push_back(std::move(trial));
    for (const auto& movie : movies) {
        QFile file(dir.filePath(movie.name + QStringLiteral(".swf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(movie.bytes) != movie.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        std::printf("%s\n", qPrintable(file.fileName()));
    }
    return 0;
}
