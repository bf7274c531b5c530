// Runs arbitrary bytes as the actions of a movie: decoded by the action reader, then run by the
// interpreter as the root's frame script and as the frame script of a clip the root places, for
// a few frames. The first byte chooses the movie's version, so every version's rules are reached.
// Scripts reach the system's fonts (text fields), so the target runs inside an application on
// the offscreen platform, as the render tool does.
#include "swf/format/ActionReader.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

swf::Frame frameWith(const swf::SharedActions& actions) {
    swf::Frame frame;
    frame.tags.emplace_back(swf::DoAction{actions});
    return frame;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto movie = std::make_shared<swf::Movie>();
    movie->header.version = 4 + data[0] % 7;
    movie->header.frameRate = 30;
    movie->header.stage = {0, 2000, 0, 2000};
    swf::ByteReader reader({data + 1, size - 1});
    const swf::SharedActions actions = swf::decodeActions(reader, movie->header.version).block;

    swf::Sprite clip;
    clip.id = 1;
    clip.timeline.frames = {frameWith(actions), swf::Frame{}};
    movie->dictionary.emplace(1, std::move(clip));
    swf::PlaceObject place;
    place.depth = 1;
    place.characterId = 1;
    place.name = QStringLiteral("mc");
    swf::Frame first = frameWith(actions);
    first.tags.emplace_back(place);
    movie->timeline.frames = {std::move(first), frameWith(actions)};

    swf::Player player(movie);
    player.setScriptBudget(200);
    for (int frame = 0; frame < 4; ++frame) player.tick();
    player.gotoFrame(0);
    return 0;
}
