// The layout runs at every step of a window drag and reloads three skin pictures each time; a
// hover change reloads one or two sprites. These measure both with the bundled default skin.
#include <benchmark/benchmark.h>

#include "app/Module1.h"
#include "app/frmMain.h"
#include "platform/QtPlatform.h"
#include "skin/SkinDefinition.h"

namespace {

struct BundledWindow {
    rv::QtPlatform platform;
    rv::Module1 m;
    std::unique_ptr<rv::frmMain> window;

    BundledWindow() {
        m.AppFolder = QStringLiteral(RV_SOURCE_DIR "/");
        m.Settings.SkinName = QStringLiteral("Default");
        rv::LoadSkinFile(m);
        window = std::make_unique<rv::frmMain>(m, platform);
        window->load();
        window->show();
    }
};

void BM_LayoutAfterResize(benchmark::State& state) {
    BundledWindow w;
    int step = 0;
    for (auto _ : state) {
        w.window->resize(700 + (step++ % 2) * 100, 500);  // each resize lays the window out
    }
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMicrosecond);

void BM_HoverChange(benchmark::State& state) {
    BundledWindow w;
    int button = 0;
    for (auto _ : state) {
        w.window->PaintButton(button, rv::ButtonLook::Highlighted);
        w.window->PaintButton(button, rv::ButtonLook::Normal);
        button = (button + 1) % rv::ButtonCount;
    }
}
BENCHMARK(BM_HoverChange)->Unit(benchmark::kMicrosecond);

}  // namespace
