// Signals, the library's own decoding and signal comparison for the sound tests.
#pragma once

#include "SoundEncoders.h"
#include "swf/audio/Mixer.h"
#include "swf/movie/Movie.h"

#include <memory>
#include <vector>

namespace testing_audio {

namespace w = rv::swfwriter;

// A sine at `frequency` Hz; the right channel (when stereo) at a third of the frequency, so that
// swapped or merged channels show.
w::Samples tone(int rate, double seconds, double frequency, double amplitude = 0.5, bool stereo = false);

// One channel of interleaved samples, as floats -1..1.
std::vector<float> channel(const std::vector<float>& interleaved, int channels, int which);
std::vector<float> channel(const w::Samples& interleaved, int channels, int which);

// Decodes the packets with the library's decoder for `codec` at their own rate: the reference a
// movie's sound is held against. Interleaved floats.
std::vector<float> libraryDecode(const char* decoder, const w::EncodedSound& sound, int rate);

// Signal-to-noise ratio in dB of `ours` (at 44,100 Hz) against `reference` (at `rate`), at the
// best alignment within `maxLag` output samples either way. Only the middle of the reference is
// compared, so codec lead-ins and tails do not count.
double alignedSnr(const std::vector<float>& reference, int rate, const std::vector<float>& ours, int maxLag = 4096);

// The sound of `movie`'s character `id` started with `info`, played to its end (or `maxFrames`).
std::vector<float> playEventSound(const swf::Movie& movie, std::uint16_t id, const swf::SoundInfo& info = {},
                                  std::size_t maxFrames = 44100 * 30);

// A movie's sound character, with its movie kept alive.
std::shared_ptr<const swf::Sound> soundOf(std::shared_ptr<const swf::Movie> movie, std::uint16_t id);

// Renders `frames` output frames from the mixer in pieces of `block` frames.
std::vector<float> renderFrames(swf::audio::Mixer& mixer, std::size_t frames, std::size_t block = 1024);

}  // namespace testing_audio
