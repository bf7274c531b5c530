// Mouse moves over a stage of 1,000 buttons with complex shapes (stars of curves and lines, a
// hole in each): the time one move takes to find the button under the pointer and play its
// roll over and out. A frame at 60 fps leaves 16 ms; a move should take well under 1 ms.
//   build/bench/rv_bench --benchmark_filter=MouseMove
#include <benchmark/benchmark.h>

#include <QPoint>
#include <cmath>
#include <numbers>

#include "SwfWriter.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"

namespace {

using namespace rv::swfwriter;

// A star of `points` spikes with curved tips, a square hole in its middle and an outline:
// about a hundred edges, hit exactly (the hole and the gaps between spikes are misses).
Shape star(int radius, int points) {
    Shape shape;
    shape.fills = {FillStyle::solid({30, 120, 220, 255})};
    shape.lines = {LineStyle{40, {0, 0, 0, 255}, {}, {}}};
    shape.fill1(1).line(1);
    std::vector<QPoint> outline;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = std::numbers::pi * i / points;
        const double r = i % 2 ? radius * 0.45 : radius;
        outline.emplace_back(static_cast<int>(r * std::cos(angle)), static_cast<int>(r * std::sin(angle)));
    }
    shape.moveTo(outline[0].x(), outline[0].y());
    for (std::size_t i = 1; i <= outline.size(); ++i) {
        const QPoint to = outline[i % outline.size()];
        if (i % 2) {
            shape.lineTo(to.x(), to.y());
        } else {
            const QPoint from = outline[i - 1];
            shape.curveTo((from.x() + to.x()) / 2 + to.y() / 8, (from.y() + to.y()) / 2 - to.x() / 8, to.x(), to.y());
        }
    }
    shape.fill1(0).fill0(1).rectangle({-radius / 5, radius / 5, -radius / 5, radius / 5});
    return shape;
}

std::shared_ptr<const swf::Movie> thousandButtons() {
    Tags tags;
    tags.defineShape(1, star(300, 24), 3);
    for (uint16_t i = 0; i < 1000; ++i) {
        ButtonDefinition button;
        button.records = {{StateUp | StateOver | StateDown | StateHitTest, 1, 1, {}, {}, {}, {}}};
        // Ids differ so that every button is a definition of its own, as in a real menu.
        button.actions = {{IdleToOverUp, 0, Actions().pushString("over").op(0x17)},
                          {OverUpToIdle, 0, Actions().pushString("out").op(0x17)}};
        tags.defineButton2(static_cast<uint16_t>(10 + i), button);
        Placement place;
        place.depth = static_cast<uint16_t>(1 + i);
        place.character = static_cast<uint16_t>(10 + i);
        // 40 columns, 25 rows of 16 px cells, each star a little rotated and scaled.
        place.matrix = Matrix::rotation(i * 7.0, 0.9 + (i % 5) * 0.05, 320 + (i % 40) * 320, 320 + (i / 40) * 320);
        tags.placeObject2(place);
    }
    tags.showFrame().end();
    MovieHeader header;
    header.stage = {0, 13440, 0, 8640};
    const QByteArray bytes = writeSwf(header, tags);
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
