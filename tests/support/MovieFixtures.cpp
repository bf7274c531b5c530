#include "MovieFixtures.h"

#include "SwfWriter.h"

namespace rv::test {

QByteArray slidingBarMovie(double frameRate) {
    using namespace rv::swfwriter;
    constexpr int Px = 20;
    Shape bar;
    bar.fills = {FillStyle::solid({255, 0, 0, 255})};
    bar.fill1(1).rectangle({0, 10 * Px, 0, 100 * Px});

    Tags tags;
    tags.setBackgroundColor({0, 255, 0, 255}).defineShape(1, bar);
    for (int frame = 0; frame < SlidingBarFrames; ++frame) {
        Placement place;
        place.character = frame == 0 ? std::optional<uint16_t>(1) : std::nullopt;
        place.move = frame > 0;
        place.matrix = Matrix::translation(frame * 10 * Px, 0);
        tags.placeObject2(place).showFrame();
    }
    tags.end();
    MovieHeader header;
    header.stage = {0, 100 * Px, 0, 100 * Px};
    header.frameRate = frameRate;
    return writeSwf(header, tags);
}

}  // namespace rv::test
