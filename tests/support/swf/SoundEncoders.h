// Sound data for the sound tags: uncompressed PCM, the format's ADPCM, and the library's
// encoders for MP3, Nellymoser and Speex.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace rv::swfwriter {

// 16-bit samples, channels interleaved.
using Samples = std::vector<int16_t>;

QByteArray pcm16(const Samples& samples, bool bigEndian = false);
QByteArray pcm8(const Samples& samples);  // unsigned, as the format stores 8-bit sound

struct AdpcmSound {
    QByteArray data;
    Samples decoded;  // exactly what a decoder must give back
};
// `bits` 2..5 per sample. Each code is the one whose decoded sample lands nearest.
AdpcmSound encodeAdpcm(const Samples& samples, bool stereo, int bits);

struct EncodedSound {
    std::vector<QByteArray> packets;
    std::vector<int> packetSamples;  // samples per channel in each packet
    int channels = 1;
    QByteArray joined() const;
    bool empty() const { return packets.empty(); }
};
// Encodes with the library's encoder of that name ("libmp3lame", "nellymoser", "libspeex"...);
// empty when the library has no such encoder or refuses the settings. `options` are the
// encoder's own, as "name=value:name=value".
EncodedSound encodeWithLibrary(const char* encoder, const Samples& samples, int rate, int channels, int bitRate = 0,
                               const char* options = "");

// An MP3 soundtrack cut into per-frame stream blocks: block f holds the MP3 frames that start
// before frame f + 1 and were not in an earlier block.
struct Mp3Block {
    uint16_t sampleCount = 0;
    int16_t seekSamples = 0;
    QByteArray frames;
};
std::vector<Mp3Block> mp3StreamBlocks(const EncodedSound& mp3, int rate, double frameRate, int frameCount);

}  // namespace rv::swfwriter
