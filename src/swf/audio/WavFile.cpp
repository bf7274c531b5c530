/*
 * Writes interleaved 16-bit stereo samples as a PCM WAV file. The 44-byte header is built in
 * memory and the samples are converted to little-endian. Both go through QSaveFile, so the target
 * file changes only when the commit succeeds.
 */
#include "swf/audio/WavFile.h"

#include "swf/audio/AudioFormat.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace swf::audio {
namespace {

void put32(QByteArray& out, std::uint32_t v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, std::uint16_t v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

}  // namespace

bool writeWavFile(const QString& path, std::span<const std::int16_t> interleaved) {
    constexpr std::uint16_t kBlockAlign = kOutputChannels * 2;
    // This bound keeps both dataBytes and 36 + dataBytes within 32 bits.
    if (interleaved.size() > kMaxWavSamples) return false;
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    QByteArray header;
    header.append("RIFF");
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // sample data.
    put32(header, 36 + dataBytes);
    header.append("WAVEfmt ");
    put32(header, 16);
    put16(header, 1);  // integer PCM
    put16(header, kOutputChannels);
    put32(header, kOutputRate);
    // Byte rate: frames per second times the bytes in one stereo frame.
    put32(header, kOutputRate * kBlockAlign);
    put16(header, kBlockAlign);
    put16(header, 16);
    header.append("data");
    put32(header, dataBytes);

    QByteArray samples(static_cast<qsizetype>(dataBytes), Qt::Uninitialized);
    qToLittleEndian<std::int16_t>(interleaved.data(), static_cast<qsizetype>(interleaved.size()), samples.data());
    QSaveFile file(path);
    // Any short write or failed commit returns false, and the uncommitted QSaveFile is discarded.
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(samples) == samples.size() && file.commit();
}

}  // namespace swf::audio
