// Sound records: event sound definitions, how a frame starts or stops them, the streamed
// soundtrack of a timeline, button sounds and exported names.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace swf {

// The codec numbers of the format's SoundFormat field.
enum class SoundCodec : std::uint8_t {
    PcmNative = 0,  // byte order of the machine that made the movie (little-endian in practice)
    Adpcm = 1,
    Mp3 = 2,
    PcmLittleEndian = 3,
    Nellymoser16k = 4,
    Nellymoser8k = 5,
    Nellymoser = 6,
    Speex = 11,
};

// How a sound's data is coded. `rate` is the declared rate in Hz; some codecs fix their own
// (Nellymoser 8/16 kHz, Speex) and MP3 frames carry theirs.
struct SoundEncoding {
    SoundCodec codec = SoundCodec::PcmLittleEndian;
    int rate = 5512;
    bool sixteenBit = true;
    bool stereo = false;
    bool operator==(const SoundEncoding&) const = default;
};

// DefineSound: an event sound, decoded when it is played.
struct Sound {
    std::uint16_t id = 0;
    SoundEncoding encoding;
    std::uint32_t sampleCount = 0;   // per channel, at the encoding's rate
    std::int16_t seekSamples = 0;    // MP3: samples of the first frames that come before the sound
    std::vector<std::uint8_t> data;  // codec data (for MP3 the frames, after the seek field)
};

// One point of a volume envelope: a position in samples at 44,100 Hz and levels 0..32768.
struct SoundEnvelopePoint {
    std::uint32_t position = 0;
    std::uint16_t left = 32768;
    std::uint16_t right = 32768;
    bool operator==(const SoundEnvelopePoint&) const = default;
};

// SOUNDINFO: how one start of an event sound plays. In and out points count samples at
// 44,100 Hz from the start of the sound, as the envelope does.
struct SoundInfo {
    bool stop = false;        // stops the sound's playing instances instead of starting one
    bool noMultiple = false;  // does not start when the sound is already playing
    std::optional<std::uint32_t> inPoint;
    std::optional<std::uint32_t> outPoint;
    std::uint16_t loops = 1;  // how many times it plays; 0 plays once as well
    std::vector<SoundEnvelopePoint> envelope;
    bool operator==(const SoundInfo&) const = default;
};

// StartSound (by character id) and StartSound2 (by class name, resolved by the player).
struct StartSound {
    std::uint16_t soundId = 0;
    std::optional<QString> className;  // StartSound2 only
    SoundInfo info;
    bool operator==(const StartSound&) const = default;
};

// SoundStreamHead and SoundStreamHead2: the format of a timeline's streamed soundtrack.
struct SoundStreamHead {
    SoundEncoding playback;             // advisory
    SoundEncoding stream;               // how the blocks are coded
    std::uint16_t samplesPerFrame = 0;  // per channel, at the stream's rate
    std::int16_t latencySeek = 0;       // MP3 only
    bool operator==(const SoundStreamHead&) const = default;
};

// SoundStreamBlock: the soundtrack data of one frame, as stored. For MP3 it begins with the
// sample count and seek fields; readMp3StreamBlock splits them off.
struct SoundStreamBlock {
    std::vector<std::uint8_t> data;
    bool operator==(const SoundStreamBlock&) const = default;
};

// DefineButtonSound: the sound played on each of a button's four state changes.
enum class ButtonSoundEvent { OverUpToIdle = 0, IdleToOverUp = 1, OverUpToOverDown = 2, OverDownToOverUp = 3 };

struct ButtonSound {
    std::uint16_t soundId = 0;
    SoundInfo info;
    bool operator==(const ButtonSound&) const = default;
};

struct ButtonSounds {
    std::uint16_t buttonId = 0;
    std::array<std::optional<ButtonSound>, 4> sounds;  // indexed by ButtonSoundEvent
    const std::optional<ButtonSound>& on(ButtonSoundEvent event) const { return sounds[static_cast<int>(event)]; }
};

// ExportAssets: character ids by the names scripts attach them with.
struct ExportAssets {
    std::vector<std::pair<std::uint16_t, QString>> assets;
};

}  // namespace swf
