// Mouse moves over a stage of 1,000 buttons with complex shapes (stars of curves and lines, a
// hole in each): the time one move takes to find the button under the pointer and play its
// roll over and out. A frame at 60 fps leaves 16 ms; a move should take well under 1 ms.
//   build/bench/rv_bench --benchmark_filter=MouseMove
#include <benchmark/benchmark.h>

#include <QPointF>
#include <vector>

#include "movies/BenchMovies.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"

namespace {

std::shared_ptr<const swf::Movie> thousandButtons() {
    const QByteArray bytes = rv::bench::thousandButtonsMovie();
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return movie ? *movie : nullptr;
}

void MouseMoveOverThousandButtons(benchmark::State& state) {
    const auto movie = thousandButtons();
    if (!movie) {
        state.SkipWithError("movie did not load");
        return;
    }
    swf::Player player(movie);
    player.tick();
    // A pointer sweeping across the stage: over stars, between their spikes, over their holes.
    std::vector<QPointF> path;
    for (int i = 0; i < 997; ++i) path.emplace_back((i * 37) % 13440, (i * 53) % 8640);
    std::size_t next = 0;
    for (auto _ : state) {
        player.mouseMove(path[next]);
        next = (next + 1) % path.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MouseMoveOverThousandButtons)->Unit(benchmark::kMicrosecond);

}  // namespace
