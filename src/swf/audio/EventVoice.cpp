#include "swf/audio/EventVoice.h"

#include "swf/audio/AudioFormat.h"

#include <algorithm>
#include <cstring>

namespace swf::audio {
namespace {

std::uint64_t toOutputSamples(std::uint64_t samples, int rate) {
    return rate > 0 ? samples * kOutputRate / static_cast<std::uint64_t>(rate) : 0;
}

// The declared sample count bounds the sound except for MP3, whose decoder adds a lead-in
// the count does not know of. It trims what the other codecs pad their last block with.
std::optional<std::uint64_t> declaredLength(const Sound& sound) {
    if (sound.encoding.codec == SoundCodec::Mp3 || sound.sampleCount == 0) return std::nullopt;
    return toOutputSamples(sound.sampleCount, codecRate(sound.encoding));
}

}  // namespace

EventVoice::EventVoice(std::shared_ptr<const Sound> sound, const SoundInfo& info)
    : sound_(std::move(sound)),
      decoder_(SoundDecoder::create(sound_->encoding, sound_->data)),
      chunks_(sound_->encoding, sound_->data),
      envelope_(info.envelope),
      inPoint_(info.inPoint.value_or(0)),
      length_(declaredLength(*sound_)),
      seekSkip_(
          toOutputSamples(static_cast<std::uint64_t>(std::max<int>(0, sound_->seekSamples)), sound_->encoding.rate)),
      loopsLeft_(std::max<int>(1, info.loops)) {
    if (info.outPoint) outPoint_ = *info.outPoint;
    finished_ = !decoder_;
    restart();
}

void EventVoice::restart() {
    if (decoder_) decoder_->reset();
    chunks_.rewind();
    queue_.clear();
    skipLeft_ = seekSkip_ + inPoint_;
    decodedInLoop_ = 0;
    soundPosition_ = inPoint_;
    loopFrames_ = 0;
    drained_ = false;
    sourceDone_ = false;
}

void EventVoice::decodeMore() {
    const std::size_t before = queue_.frames();
    const auto chunk = chunks_.next();
    if (!chunk.empty()) {
        decoder_->decode(chunk, queue_.tail());
    } else if (!drained_) {
        decoder_->finish(queue_.tail());
        drained_ = true;
    } else {
        sourceDone_ = true;
    }
    std::uint64_t added = queue_.frames() - before;
    if (length_ && decodedInLoop_ + added >= *length_) {
        added = *length_ - std::min(*length_, decodedInLoop_);
        queue_.truncate(before + added);
        sourceDone_ = true;
    }
    decodedInLoop_ += added;
    const std::uint64_t skipped = std::min<std::uint64_t>(skipLeft_, queue_.frames());
    queue_.drop(skipped);
    skipLeft_ -= skipped;
}

void EventVoice::endLoop() {
    // A loop that played nothing would play nothing again: the voice ends instead of spinning.
    if (loopFrames_ == 0 || --loopsLeft_ <= 0) {
        finished_ = true;
        queue_.clear();
        return;
    }
    restart();
}

std::size_t EventVoice::read(float* out, std::size_t frames) {
    std::size_t produced = 0;
    while (produced < frames && !finished_) {
        if (outPoint_ && soundPosition_ >= *outPoint_) {
            endLoop();
            continue;
        }
        if (queue_.empty()) {
            if (sourceDone_) {
                endLoop();
            } else {
                decodeMore();
            }
            continue;
        }
        std::size_t count = std::min(frames - produced, queue_.frames());
        if (outPoint_) count = static_cast<std::size_t>(std::min<std::uint64_t>(count, *outPoint_ - soundPosition_));
        float* target = out + 2 * produced;
        std::memcpy(target, queue_.front(), count * 2 * sizeof(float));
        envelope_.apply(target, count, inPoint_ + played_);
        queue_.drop(count);
        produced += count;
        soundPosition_ += count;
        loopFrames_ += count;
        played_ += count;
    }
    return produced;
}

}  // namespace swf::audio
