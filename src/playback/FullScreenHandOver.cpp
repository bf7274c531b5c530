#include "playback/FullScreenHandOver.h"

#include "app/Module1.h"
#include "platform/Platform.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"

namespace rv {

std::int32_t fullScreenStartFrame(std::int32_t frame) { return std::int64_t{frame} - 10 < 0 ? frame : frame - 10; }

bool handOverToFullScreen(const Module1& m, Platform& platform, MovieOps& main, MovieOps& full,
                          const std::function<bool()>& stillWanted) {
    const std::int32_t frame = main.frameNum();
    platform.yield();
    if (stillWanted && !stillWanted()) return false;
    full.setMovie(m.CurrentMovie);
    full.setFrameNum(fullScreenStartFrame(frame));
    main.setFrameNum(-1);
    main.stop();
    main.setMovie(QString());
    full.play();
    return true;
}

void handBackFromFullScreen(const Module1& m, MovieOps& main, MovieOps& full) {
    full.stop();
    const std::int32_t frame = full.frameNum();
    full.setMovie(QString());
    main.setMovie(m.CurrentMovie);
    main.setFrameNum(frame);
    ApplyPlayState(m, main);
}

}  // namespace rv
