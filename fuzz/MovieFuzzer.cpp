// Loads arbitrary bytes as a movie, plays its first frames and draws them small: everything a
// movie file can reach in the engine.
#include "TextFuzzing.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto movie = swf::loadMovie({data, size});
    if (!movie) return 0;
    drawEveryText(*movie);
    swf::Player player(*movie);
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
