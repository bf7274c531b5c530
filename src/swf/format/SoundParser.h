// DefineSound, StartSound 1-2, SoundStreamHead 1-2, SoundStreamBlock, DefineButtonSound and
// ExportAssets tag bodies.
#pragma once

#include "swf/format/Sound.h"
#include "swf/io/ByteReader.h"

#include <span>

namespace swf {

Result<Sound> parseDefineSound(ByteReader& reader);
Result<SoundInfo> parseSoundInfo(ByteReader& reader);
// `version` 1 (by character id) or 2 (by class name).
Result<StartSound> parseStartSound(ByteReader& reader, int version, int swfVersion);
Result<SoundStreamHead> parseSoundStreamHead(ByteReader& reader);
Result<SoundStreamBlock> parseSoundStreamBlock(ByteReader& reader);
Result<ButtonSounds> parseDefineButtonSound(ByteReader& reader);
Result<ExportAssets> parseExportAssets(ByteReader& reader, int swfVersion);

// The rate in Hz of the format's 2-bit rate field.
int soundRate(unsigned rateField);

// An MP3 stream block split into its fields. `frames` views the block's data.
struct Mp3StreamBlock {
    std::uint16_t sampleCount = 0;  // samples of the MP3 frames in this block
    std::int16_t seekSamples = 0;   // where this frame's sound starts in the block's samples
    std::span<const std::uint8_t> frames;
};
Result<Mp3StreamBlock> readMp3StreamBlock(const SoundStreamBlock& block);

}  // namespace swf
