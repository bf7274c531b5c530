// Sound tags: definitions, starts, the stream, button sounds, and exported names.
#include "BitWriter.h"
#include "SwfWriter.h"

namespace rv::swfwriter {
namespace {

void writeFormat(BitWriter& out, const SoundFormat& format) {
    out.writeUB(4, static_cast<uint32_t>(format.codec));
    out.writeUB(2, format.rate);
    out.writeUB(1, format.sixteenBit);
    out.writeUB(1, format.stereo);
}

void writeSoundStart(BitWriter& out, const SoundStart& start) {
    out.writeUB(2, 0);
    out.writeUB(1, start.stop);
    out.writeUB(1, start.noMultiple);
    out.writeUB(1, start.envelope.has_value());
    out.writeUB(1, start.loops.has_value());
    out.writeUB(1, start.outPoint.has_value());
    out.writeUB(1, start.inPoint.has_value());
    if (start.inPoint) out.writeU32(*start.inPoint);
    if (start.outPoint) out.writeU32(*start.outPoint);
    if (start.loops) out.writeU16(*start.loops);
    if (start.envelope) {
        out.writeU8(static_cast<uint8_t>(start.envelope->size()));
        for (const EnvelopePoint& point : *start.envelope) {
            out.writeU32(point.position);
            out.writeU16(point.left);
            out.writeU16(point.right);
        }
    }
}

}  // namespace

Tags& Tags::defineSound(uint16_t id, const SoundFormat& format, uint32_t sampleCount, const QByteArray& data,
                        int16_t mp3SeekSamples) {
    BitWriter out;
    out.writeU16(id);
    writeFormat(out, format);
    out.writeU32(sampleCount);
    if (format.codec == SoundCodec::Mp3) out.writeS16(mp3SeekSamples);
    out.writeBytes(data);
    return tag(TagCode::DefineSound, out.bytes(), true);
}

Tags& Tags::startSound(uint16_t soundId, const SoundStart& start) {
    BitWriter out;
    out.writeU16(soundId);
    writeSoundStart(out, start);
    return tag(TagCode::StartSound, out.bytes());
}

Tags& Tags::startSound2(const QString& className, const SoundStart& start) {
    BitWriter out;
    out.writeString(className);
    writeSoundStart(out, start);
    return tag(TagCode::StartSound2, out.bytes());
}

Tags& Tags::soundStreamHead(const StreamHead& head, int version) {
    BitWriter out;
    out.writeUB(4, 0);
    out.writeUB(2, head.playback.rate);
    out.writeUB(1, head.playback.sixteenBit);
    out.writeUB(1, head.playback.stereo);
    writeFormat(out, head.stream);
    out.writeU16(head.samplesPerFrame);
    if (head.latencySeek) out.writeS16(*head.latencySeek);
    return tag(version == 1 ? TagCode::SoundStreamHead : TagCode::SoundStreamHead2, out.bytes());
}

Tags& Tags::soundStreamBlock(const QByteArray& data) { return tag(TagCode::SoundStreamBlock, data, true); }

Tags& Tags::mp3StreamBlock(uint16_t sampleCount, int16_t seekSamples, const QByteArray& frames) {
    BitWriter out;
    out.writeU16(sampleCount);
    out.writeS16(seekSamples);
    out.writeBytes(frames);
    return soundStreamBlock(out.bytes());
}

Tags& Tags::defineButtonSound(uint16_t buttonId, const std::vector<std::pair<uint16_t, SoundStart>>& sounds) {
    BitWriter out;
    out.writeU16(buttonId);
    for (const auto& [soundId, start] : sounds) {
        out.writeU16(soundId);
        if (soundId != 0) writeSoundStart(out, start);
    }
    return tag(TagCode::DefineButtonSound, out.bytes());
}

Tags& Tags::exportAssets(const std::vector<std::pair<uint16_t, QString>>& assets) {
    BitWriter out;
    out.writeU16(static_cast<uint16_t>(assets.size()));
    for (const auto& [id, name] : assets) {
        out.writeU16(id);
        out.writeString(name);
    }
    return tag(TagCode::ExportAssets, out.bytes());
}

}  // namespace rv::swfwriter
