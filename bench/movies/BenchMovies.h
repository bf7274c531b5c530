// Movies the benchmarks play, written with the SWF writer: the same files serve our unit
// benchmarks and the side-by-side runs against the peer player (rv_bench_movies writes them out).
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace rv::bench {

struct BenchMovie {
    QString name;  // file name without ".swf"
    QByteArray bytes;
};

// A 640x480 page of device text: 2,000 characters of Japanese and Latin in "_ゴシック".
QByteArray textPageMovie();
// 200 small static texts in an embedded font, 640x480.
QByteArray staticTextsMovie();
// 1,000 buttons, each a star of curves and lines with a hole, on a 672x432 stage.
QByteArray thousandButtonsMovie();
// A clip of 100 such stars and a script that tests 1,000 points against their shapes every frame.
QByteArray hitTestMovie();
// Six clips of 60 frames at 30 fps, each a turning star mask over two drifting radial
// gradients, on a linear gradient sky: masks and gradients that change every frame.
QByteArray movingMasksMovie();

std::vector<BenchMovie> allBenchMovies();

}  // namespace rv::bench
