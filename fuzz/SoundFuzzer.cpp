// Plays arbitrary bytes as sound: a movie's event sounds with their starts and its streamed
// soundtrack, through the decoders and the mixer.
#include "swf/audio/Mixer.h"
#include "swf/movie/Movie.h"

#include <cstddef>
#include <cstdint>
#include <variant>

namespace {

// At most a few seconds of each voice: enough to reach every loop and block of small inputs.
constexpr std::size_t kFramesToRender = 44100 * 4;

void startEverySound(swf::audio::Mixer& mixer, const std::shared_ptr<const swf::Movie>& movie,
                     const swf::Timeline& timeline) {
    for (const swf::Frame& frame : timeline.frames) {
        for (const swf::ControlTag& tag : frame.tags) {
            const auto* start = std::get_if<swf::StartSound>(&tag);
            const swf::Character* character = start ? movie->character(start->soundId) : nullptr;
            const auto* sound = character ? std::get_if<swf::Sound>(character) : nullptr;
            if (sound) mixer.startEventSound(std::shared_ptr<const swf::Sound>(movie, sound), start->info);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = swf::loadMovie({data, size});
    if (!loaded) return 0;
    const std::shared_ptr<const swf::Movie>& movie = *loaded;
    swf::audio::Mixer mixer;
    startEverySound(mixer, movie, movie->timeline);
    const std::shared_ptr<const swf::Timeline> timeline(movie, &movie->timeline);
    mixer.startStream(swf::audio::StreamTrack::fromTimeline(timeline, movie->header.frameRate), 0);
    std::vector<std::int16_t> out(4096 * 2);
    for (std::size_t done = 0; done < kFramesToRender; done += 4096) mixer.render(out);
    return 0;
}
