// Loads arbitrary bytes as a movie, plays its first frames and draws them small: everything a
// movie file can reach in the engine. Fields in device fonts reach the system's fonts, so the
// target runs inside an application on the offscreen platform, as the render tool does.
#include "TextFuzzing.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto movie = swf::loadMovie({data, size});
    if (!movie) return 0;
    drawEveryText(*movie);
    swf::Player player(*movie);
    // A script that runs away would hold up the fuzzer for the player's whole budget.
    player.setScriptBudget(200);
    swf::render::Renderer renderer(*movie);
    renderer.setQuality({false, false});
    for (int frame = 0; frame < 3; ++frame) {
        player.tick();
        swf::render::renderStage(player.root(), player.backgroundColor(), renderer, QSize(64, 48));
    }
    player.gotoFrame(player.frameCount() - 1);
    swf::render::renderStage(player.root(), player.backgroundColor(), renderer, QSize(64, 48));
    return 0;
}
