// Filters and blend modes on layers of typical object sizes: what one filtered or blended object
// costs per frame, with the layer pool warm as it is from the second frame on.
//   build/bench/rv_bench --benchmark_filter='Filter|Blend'
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "swf/render/BlendMode.h"
#include "swf/render/FilterChain.h"

namespace {

using namespace swf;
using namespace swf::render;

// A disc filling most of a square layer, with the room a blur of 10 needs around it.
QImage discLayer(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 120, 220));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(side * 0.1, side * 0.1, side * 0.8, side * 0.8));
    return image;
}

void runFilter(benchmark::State& state, const Filter& filter) {
    const QImage source = discLayer(static_cast<int>(state.range(0)));
    LayerPool pool;
    FilterChain chain(pool);
    for (auto _ : state) {
        LayerPool::Lease layer = pool.acquire(source.size());
        std::memcpy(layer.image().bits(), source.constBits(), source.sizeInBytes());
        chain.apply(layer.image(), filter, {});
        benchmark::DoNotOptimize(layer.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * source.width() * source.height());
}

ShadowOptions shadowOf(double blur, int passes) {
    ShadowOptions options;
    options.blur = {blur, blur, passes};
    options.distance = 4;
    options.angle = 0.785;
    return options;
}

void FilterBlur(benchmark::State& state) { runFilter(state, BlurFilter{{10, 10, static_cast<int>(state.range(1))}}); }
void FilterDropShadow(benchmark::State& state) {
    runFilter(state, DropShadowFilter{{0, 0, 0, 180}, shadowOf(10, static_cast<int>(state.range(1)))});
}
void FilterGlow(benchmark::State& state) {
    runFilter(state, GlowFilter{{255, 200, 0, 255}, shadowOf(10, static_cast<int>(state.range(1)))});
}
void FilterBevel(benchmark::State& state) {
    runFilter(state, BevelFilter{{0, 0, 0, 255}, {255, 255, 255, 255}, shadowOf(10, static_cast<int>(state.range(1)))});
}
void FilterColorMatrix(benchmark::State& state) {
    ColorMatrixFilter grey;
    grey.matrix = {0.3f, 0.59f, 0.11f, 0, 0, 0.3f, 0.59f, 0.11f, 0, 0, 0.3f, 0.59f, 0.11f, 0, 0, 0, 0, 0, 1, 0};
    runFilter(state, grey);
}

void BlendLayer(benchmark::State& state) {
    const QImage layer = discLayer(static_cast<int>(state.range(0)));
    QImage below(layer.size(), QImage::Format_ARGB32_Premultiplied);
    below.fill(QColor(200, 90, 30));
    const auto mode = static_cast<BlendMode>(state.range(1));
    for (auto _ : state) {
        composite(below, {0, 0}, layer, mode);
        benchmark::DoNotOptimize(below.constBits());
    }
    state.SetItemsProcessed(state.iterations() * layer.width() * layer.height());
}

// Layer sides 128 and 512 pixels; 1 and 3 passes (low and high quality).
BENCHMARK(FilterBlur)->ArgsProduct({{128, 512}, {1, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterDropShadow)->ArgsProduct({{128, 512}, {1, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterGlow)->ArgsProduct({{128, 512}, {1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterBevel)->ArgsProduct({{128, 512}, {1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterColorMatrix)->ArgsProduct({{128, 512}, {0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BlendLayer)
    ->ArgsProduct({{512},
                   {static_cast<int>(BlendMode::Normal), static_cast<int>(BlendMode::Multiply),
                    static_cast<int>(BlendMode::Overlay), static_cast<int>(BlendMode::Erase)}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
