// Movies for trying the player by hand, written with the SWF writer (rv_bench_movies writes them
// out beside the benchmark movies).
#pragma once

#include "BenchMovies.h"

namespace rv::bench {

// A button that lights up under the pointer (yellow), turns red while pressed and counts its
// presses into a text line ("pressed 1"...), and an input field for typing.
QByteArray buttonAndFieldMovie();

// Japanese text as old and new movies hold it: a SWF 5 field whose Shift-JIS text names the
// device font "ＭＳ ゴシック", and a SWF 6 field with UTF-8 text in a font embedded in the movie
// (its outlines taken from a system font, so this one needs a QGuiApplication).
QByteArray japaneseDeviceTextMovie();
QByteArray japaneseEmbeddedTextMovie();

std::vector<BenchMovie> allTrialMovies();

}  // namespace rv::bench
