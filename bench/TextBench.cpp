// Text benchmarks at stage size (640x480): a frame holding a page of device text (2,000
// characters of Japanese and Latin) and one holding 200 small static texts in an embedded font,
// drawn from cached layouts as a player draws every frame; and laying the page out once, the
// work the cache saves.
//   build/bench/rv_bench --benchmark_filter=Text
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "SwfWriter.h"
#include "movies/BenchMovies.h"
#include "swf/render/TextDrawing.h"
#include "swf/text/FontLibrary.h"
#include "swf/text/StaticTextLayout.h"

namespace {

namespace w = rv::swfwriter;
namespace text = swf::text;

std::shared_ptr<const swf::Movie> load(const QByteArray& bytes) {
    return *swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

text::FormattedText page() {
    const QString sentence =
        QStringLiteral("吾輩は猫である。名前はまだ無い。The quick brown fox jumps over the lazy dog. ");
    QString chars;
    while (chars.size() < 2000) chars += sentence;
    text::TextFormat format = text::TextFormat::defaults();
    format.font = QStringLiteral("_ゴシック");
    format.size = 12;
    return text::FormattedText(chars.left(2000), format);
}

constexpr text::LayoutOptions kPageOptions{640 * 20, true, true, false, false};

void BM_TextPageLayout(benchmark::State& state) {
    text::FontLibrary fonts(load(w::writeSwf({}, w::Tags().end())), std::make_shared<text::DeviceFonts>());
    const text::FormattedText chars = page();
    for (auto _ : state) benchmark::DoNotOptimize(text::layoutText(chars, kPageOptions, fonts).lines.size());
}
BENCHMARK(BM_TextPageLayout)->Unit(benchmark::kMillisecond);

void BM_TextPageFrame(benchmark::State& state) {
    text::FontLibrary fonts(load(w::writeSwf({}, w::Tags().end())), std::make_shared<text::DeviceFonts>());
    const text::TextLayout layout = text::layoutText(page(), kPageOptions, fonts);
    swf::render::GlyphCache glyphs;
    QImage stage(640, 480, QImage::Format_ARGB32_Premultiplied);
    swf::render::TextFieldView field;
    field.layout = &layout;
    field.bounds = {0, 640 * 20, 0, 480 * 20};
    field.background = true;
    for (auto _ : state) {
        QPainter painter(&stage);
        painter.setRenderHint(QPainter::Antialiasing);
        swf::render::drawTextField(painter, field, QTransform::fromScale(0.05, 0.05), {}, glyphs);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextPageFrame)->Unit(benchmark::kMillisecond);

void BM_StaticTextsFrame(benchmark::State& state) {
    const auto movie = load(rv::bench::staticTextsMovie());
    text::FontLibrary fonts(movie, std::make_shared<text::DeviceFonts>());
    text::StaticTextCache cache;
    swf::render::GlyphCache glyphCache;
    QImage stage(640, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&stage);
        painter.setRenderHint(QPainter::Antialiasing);
        for (uint16_t id = 2; id < 202; ++id) {
            const auto& staticText = std::get<swf::StaticText>(*movie->character(id));
            const QTransform at = QTransform::fromTranslate((id % 10) * 1280, (id / 10) * 460 + 300);
            swf::render::drawGlyphRuns(painter, cache.runs(staticText, fonts), at * QTransform::fromScale(0.05, 0.05),
                                       {}, glyphCache);
        }
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StaticTextsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
