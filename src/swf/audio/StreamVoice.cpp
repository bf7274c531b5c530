/*
 * Plays a stream track from one frame on. read pulls interleaved stereo samples from a queue and,
 * whenever the queue runs dry, decodes the next block into it. Gaps between blocks are padded with
 * silence, and the samples the first MP3 block says to skip are dropped before anything is heard.
 * played_ counts what read has handed out, and frame turns that count back into a timeline frame.
 */
#include "swf/audio/StreamVoice.h"

#include "swf/audio/AudioFormat.h"
#include "swf/format/SoundParser.h"

#include <algorithm>
#include <cstring>

namespace swf::audio {
namespace {

// Converts a count at the block's own rate to the output rate; a rate of zero or less yields 0
// instead of a division by it.
std::int64_t toOutputSamples(int samples, int rate) {
    return rate > 0 ? std::int64_t{samples} * kOutputRate / rate : 0;
}

}  // namespace

StreamVoice::StreamVoice(std::shared_ptr<const StreamTrack> track, int startFrame)
    : track_(std::move(track)), startFrame_(startFrame), expectedFrame_(startFrame) {
    // A start between blocks begins with the next block at or after startFrame; a null track is
    // finished from the outset.
    next_ = track_ ? track_->firstBlockFrom(startFrame) : 0;
    finished_ = !track_;
}

int StreamVoice::frame(std::uint64_t behind) const {
    const double rate = track_ ? track_->frameRate : 0;
    // Clamped so that a latency larger than what has played counts as the start frame rather than
    // wrapping around.
    const auto heard = static_cast<std::int64_t>(played_ - std::min(played_, behind));
    return startFrame_ + static_cast<int>(frameAtSample(heard, rate));
}

void StreamVoice::decodeNextBlock() {
    // With no block left, the decoder's remaining samples are flushed and the source is marked
    // done, so read finishes once the queue is empty.
    if (next_ >= track_->blocks.size()) {
        if (decoder_) decoder_->finish(queue_.tail());
        sourceDone_ = true;
        return;
    }
    const bool first = !head_;
    const StreamTrack::Block& block = track_->blocks[next_++];
    const SoundEncoding& encoding = block.head->stream;
    // A decoder is made only when the encoding changes, so decoder state carries across blocks
    // under the same encoding.
    if (!head_ || head_->stream != encoding) {
        if (decoder_) decoder_->finish(queue_.tail());
        decoder_ = SoundDecoder::create(encoding, block.block->data);
    }
    head_ = block.head;

    // Silence stands for frames without a block; what the decoder holds belongs before it.
    const double rate = track_->frameRate;
    std::int64_t lead = 0;
    // Example: expecting frame 3 but meeting a block at frame 5, the decoder is flushed first,
    // then silence fills the samples between frames 3 and 5, counted from the start frame.
    if (block.frame > expectedFrame_) {
        if (decoder_ && !first) decoder_->finish(queue_.tail());
        lead = samplesBeforeFrame(block.frame - startFrame_, rate) -
               samplesBeforeFrame(expectedFrame_ - startFrame_, rate);
    }
    expectedFrame_ = block.frame + 1;

    std::span<const std::uint8_t> data = block.block->data;
    if (encoding.codec == SoundCodec::Mp3) {
        const auto mp3 = readMp3StreamBlock(*block.block);
        if (!mp3) return;  // too short to hold its own fields: nothing to play
        data = mp3->frames;
        // Starting here, the frame's sound begins seekSamples into the block's sound.
        if (first) lead -= static_cast<std::int64_t>(toOutputSamples(mp3->seekSamples, encoding.rate));
    }
    if (lead > 0) queue_.appendSilence(static_cast<std::size_t>(lead));
    // A negative lead becomes skipLeft_, which read drops from the queue before producing output.
    if (lead < 0) skipLeft_ += static_cast<std::uint64_t>(-lead);
    if (decoder_) decoder_->decode(data, queue_.tail());
}

std::size_t StreamVoice::read(float* out, std::size_t frames) {
    std::size_t produced = 0;
    while (produced < frames && !finished_) {
        // Skipping comes first so that skipped samples are never counted in played_.
        if (skipLeft_ > 0 && !queue_.empty()) {
            const std::uint64_t skipped = std::min<std::uint64_t>(skipLeft_, queue_.frames());
            queue_.drop(skipped);
            skipLeft_ -= skipped;
            continue;
        }
        if (queue_.empty()) {
            if (sourceDone_) {
                finished_ = true;
            } else {
                decodeNextBlock();
            }
            continue;
        }
        const std::size_t count = std::min(frames - produced, queue_.frames());
        // Two floats per frame because the queue holds interleaved stereo.
        std::memcpy(out + 2 * produced, queue_.front(), count * 2 * sizeof(float));
        queue_.drop(count);
        produced += count;
        played_ += count;
    }
    return produced;
}

}  // namespace swf::audio
