// An MP3 file as a script loads it (Sound.loadSound): where its frames lie, their format and
// length, and the ID3 tags around them.
#pragma once

#include "swf/format/Sound.h"
#include "swf/io/ByteReader.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace swf {

struct Id3Field {
    QString name;  // an ID3v2 frame id ("TIT2", "COMM"...), or an ID3v1 field ("songname", "artist"...)
    QString value;
    bool operator==(const Id3Field&) const = default;
};

struct Mp3File {
    SoundEncoding encoding;         // MP3, at the first frame's rate, stereo unless it is mono
    std::uint32_t sampleCount = 0;  // per channel, over every frame
    std::size_t framesOffset = 0;   // the frames: from here...
    std::size_t framesLength = 0;   // ...this many bytes, tags left out
    std::vector<Id3Field> id3;      // ID3v2 text and comment frames, then the ID3v1 fields
};

// Fails when no MPEG layer III frame is found. Tags that are cut short end the tag, not the file.
Result<Mp3File> parseMp3File(std::span<const std::uint8_t> bytes);

}  // namespace swf
