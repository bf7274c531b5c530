// The streamed soundtrack of one timeline: its blocks in frame order, with the head each obeys.
#pragma once

#include "swf/format/ControlTags.h"

#include <memory>
#include <vector>

namespace swf::audio {

struct StreamTrack {
    struct Block {
        int frame = 0;
        const SoundStreamHead* head = nullptr;
        const SoundStreamBlock* block = nullptr;
    };

    std::shared_ptr<const Timeline> timeline;  // keeps the blocks alive
    double frameRate = 0;
    std::vector<Block> blocks;  // ascending frames, one block per frame at most

    // nullptr when the timeline has no block behind a head. `timeline` may alias its movie's
    // pointer (std::shared_ptr's aliasing constructor) so that the movie stays loaded.
    static std::shared_ptr<const StreamTrack> fromTimeline(std::shared_ptr<const Timeline> timeline, double frameRate);
    // The index of the first block at `frame` or after it; blocks.size() when none is.
    std::size_t firstBlockFrom(int frame) const;
    bool hasBlockAt(int frame) const {
        const std::size_t index = firstBlockFrom(frame);
        return index < blocks.size() && blocks[index].frame == frame;
    }
};

}  // namespace swf::audio
