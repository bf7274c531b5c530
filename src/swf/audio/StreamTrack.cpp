/*
 * Builds the streamed soundtrack of a timeline by scanning its frames once. Each frame's first
 * block is paired with the last head seen so far, and that head may sit in an earlier frame. The
 * resulting list is in frame order, so lookups can binary-search it.
 */
#include "swf/audio/StreamTrack.h"

#include <algorithm>
#include <variant>

namespace swf::audio {

std::shared_ptr<const StreamTrack> StreamTrack::fromTimeline(std::shared_ptr<const Timeline> timeline,
                                                             double frameRate) {
    if (!timeline) return nullptr;
    auto track = std::make_shared<StreamTrack>();
    const SoundStreamHead* head = nullptr;
    // Frames are visited in order and each adds at most one block, so blocks stays sorted by
    // frame, which the lower_bound in firstBlockFrom relies on.
    for (int frame = 0; frame < timeline->frameCount(); ++frame) {
        const FrameTags& tags = timeline->frames[static_cast<std::size_t>(frame)].tags;
        if (!tags.mayHoldStreamSound()) continue;
        bool blockInFrame = false;
        for (const ControlTag& tag : tags) {
            // A head later in the same frame governs that frame's block only if it comes before
            // the block among the tags.
            if (const auto* newHead = std::get_if<SoundStreamHead>(&tag)) head = newHead;
            const auto* block = std::get_if<SoundStreamBlock>(&tag);
            // Blocks before any head cannot be decoded; a second block in one frame is not
            // part of the format and is dropped.
            if (block && head && !blockInFrame) {
                track->blocks.push_back({frame, head, block});
                blockInFrame = true;
            }
        }
    }
    // The timeline is kept only when a block was found, so a timeline without stream sound costs
    // no track.
    if (track->blocks.empty()) return nullptr;
    track->timeline = std::move(timeline);
    track->frameRate = frameRate;
    return track;
}

std::size_t StreamTrack::firstBlockFrom(int frame) const {
    // Example: with blocks at frames 2, 5 and 9, frame 6 gives index 2 (frame 9), frame 5 gives 1,
    // and frame 10 gives 3, which is blocks.size().
    const auto it = std::lower_bound(blocks.begin(), blocks.end(), frame,
                                     [](const Block& block, int wanted) { return block.frame < wanted; });
    return static_cast<std::size_t>(it - blocks.begin());
}

}  // namespace swf::audio
