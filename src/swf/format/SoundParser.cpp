#include "swf/format/SoundParser.h"

#include "swf/io/Try.h"

namespace swf {
namespace {

// The rate, size, channels byte shared by DefineSound and both halves of SoundStreamHead:
// codec in the high nibble, then 2 bits of rate, 1 of size, 1 of channels.
SoundEncoding encodingFromByte(std::uint8_t byte) {
    SoundEncoding encoding;
    encoding.codec = static_cast<SoundCodec>(byte >> 4);
    encoding.rate = soundRate((byte >> 2) & 3);
    encoding.sixteenBit = byte & 2;
    encoding.stereo = byte & 1;
    return encoding;
}

Result<SoundEnvelopePoint> readEnvelopePoint(ByteReader& reader) {
    SWF_TRY(position, reader.u32());
    SWF_TRY(left, reader.u16());
    SWF_TRY(right, reader.u16());
    return SoundEnvelopePoint{position, left, right};
}

}  // namespace

int soundRate(unsigned rateField) {
    // 5.5 kHz is 44,100 / 8 in the format; whole samples per second are what a resampler takes.
    static constexpr int kRates[] = {5512, 11025, 22050, 44100};
    return kRates[rateField & 3];
}

Result<Sound> parseDefineSound(ByteReader& reader) {
    Sound sound;
    SWF_TRY(id, reader.u16());
    SWF_TRY(format, reader.u8());
    SWF_TRY(sampleCount, reader.u32());
    sound.id = id;
    sound.encoding = encodingFromByte(format);
    sound.sampleCount = sampleCount;
    if (sound.encoding.codec == SoundCodec::Mp3) {
        SWF_TRY(seek, reader.i16());
        sound.seekSamples = seek;
    }
    const auto data = reader.rest();
    sound.data.assign(data.begin(), data.end());
    return sound;
}

Result<SoundInfo> parseSoundInfo(ByteReader& reader) {
    SoundInfo info;
    SWF_TRY(flags, reader.u8());
    info.stop = flags & 0x20;
    info.noMultiple = flags & 0x10;
    if (flags & 0x01) {
        SWF_TRY(in, reader.u32());
        info.inPoint = in;
    }
    if (flags & 0x02) {
        SWF_TRY(out, reader.u32());
        info.outPoint = out;
    }
    if (flags & 0x04) {
        SWF_TRY(loops, reader.u16());
        info.loops = loops;
    }
    if (flags & 0x08) {
        SWF_TRY(count, reader.u8());
        info.envelope.reserve(count);
        for (int i = 0; i < count; ++i) {
            SWF_TRY(point, readEnvelopePoint(reader));
            info.envelope.push_back(point);
        }
    }
    return info;
}

Result<StartSound> parseStartSound(ByteReader& reader, int version, int swfVersion) {
    StartSound start;
    if (version == 2) {
        SWF_TRY(className, reader.string(swfVersion));
        start.className = std::move(className);
    } else {
        SWF_TRY(id, reader.u16());
        start.soundId = id;
    }
    SWF_TRY(info, parseSoundInfo(reader));
    start.info = std::move(info);
    return start;
}

Result<SoundStreamHead> parseSoundStreamHead(ByteReader& reader) {
    SWF_TRY(playback, reader.u8());
    SWF_TRY(stream, reader.u8());
    SWF_TRY(samplesPerFrame, reader.u16());
    SoundStreamHead head;
    head.playback = encodingFromByte(playback & 0x0F);
    head.stream = encodingFromByte(stream);
    head.samplesPerFrame = samplesPerFrame;
    // Some writers leave the latency field out; the blocks' own seek fields still say enough.
    if (head.stream.codec == SoundCodec::Mp3 && reader.remaining() >= 2) head.latencySeek = *reader.i16();
    return head;
}

Result<SoundStreamBlock> parseSoundStreamBlock(ByteReader& reader) {
    const auto data = reader.rest();
    return SoundStreamBlock{{data.begin(), data.end()}};
}

Result<Mp3StreamBlock> readMp3StreamBlock(const SoundStreamBlock& block) {
    ByteReader reader(block.data);
    SWF_TRY(sampleCount, reader.u16());
    SWF_TRY(seek, reader.i16());
    return Mp3StreamBlock{sampleCount, seek, reader.rest()};
}

Result<ButtonSounds> parseDefineButtonSound(ByteReader& reader) {
    ButtonSounds sounds;
    SWF_TRY(buttonId, reader.u16());
    sounds.buttonId = buttonId;
    for (auto& slot : sounds.sounds) {
        SWF_TRY(soundId, reader.u16());
        if (soundId == 0) continue;  // no sound for this change, and no info follows
        SWF_TRY(info, parseSoundInfo(reader));
        slot = ButtonSound{soundId, std::move(info)};
    }
    return sounds;
}

Result<ExportAssets> parseExportAssets(ByteReader& reader, int swfVersion) {
    ExportAssets exports;
    SWF_TRY(count, reader.u16());
    for (int i = 0; i < count; ++i) {
        SWF_TRY(id, reader.u16());
        SWF_TRY(name, reader.string(swfVersion));
        exports.assets.emplace_back(id, std::move(name));
    }
    return exports;
}

}  // namespace swf
