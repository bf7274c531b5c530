#include "swf/format/Mp3File.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace swf {
namespace {

// ---- MPEG audio frames ----

struct FrameHeader {
    int rate = 0;
    int samples = 0;  // per channel
    std::size_t length = 0;
    bool stereo = true;
};

// The header of an MPEG-1, -2 or -2.5 layer III frame at `at`, if one starts there.
std::optional<FrameHeader> frameHeaderAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return std::nullopt;
    const std::uint32_t h = std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
                            std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    const unsigned version = (h >> 19) & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = (h >> 17) & 3;    // 1: layer III
    const unsigned bitrateIndex = (h >> 12) & 15, rateIndex = (h >> 10) & 3;
    if ((h >> 21) != 0x7FF || version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr std::array<int, 15> kMpeg1Rates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kMpeg2Rates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> kSampleRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? kMpeg1Rates : kMpeg2Rates)[bitrateIndex] * 1000;
    FrameHeader header;
    header.rate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    header.samples = mpeg1 ? 1152 : 576;
    header.length = static_cast<std::size_t>(header.samples / 8 * bitrate / header.rate) + ((h >> 9) & 1);
    header.stereo = ((h >> 6) & 3) != 3;
    return header;
}

// ---- ID3 ----

std::uint32_t synchsafe(std::span<const std::uint8_t> b) {
    return std::uint32_t{b[0] & 0x7Fu} << 21 | std::uint32_t{b[1] & 0x7Fu} << 14 | std::uint32_t{b[2] & 0x7Fu} << 7 |
           (b[3] & 0x7Fu);
}

std::uint32_t bigEndian(std::span<const std::uint8_t> b) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : b) value = value << 8 | byte;
    return value;
}

QString latin1(std::span<const std::uint8_t> b) {
    return QString::fromLatin1(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// Text in one of ID3v2's four encodings, up to its terminator.
QString id3Text(std::uint8_t encoding, std::span<const std::uint8_t> b) {
    QString text;
    if (encoding == 1 || encoding == 2) {
        const auto kind = encoding == 2 ? QStringDecoder::Utf16BE : QStringDecoder::Utf16;
        QStringDecoder decoder(kind);
        text = decoder.decode(QByteArrayView(b.data(), static_cast<qsizetype>(b.size())));
    } else if (encoding == 3) {
        text = QString::fromUtf8(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    } else {
        text = latin1(b);
    }
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

// Where the terminator of an encoded string at the start of `b` ends.
std::size_t afterTerminator(std::uint8_t encoding, std::span<const std::uint8_t> b) {
    const std::size_t width = encoding == 1 || encoding == 2 ? 2 : 1;
    for (std::size_t i = 0; i + width <= b.size(); i += width)
        if (b[i] == 0 && (width == 1 || b[i + 1] == 0)) return i + width;
    return b.size();
}

// ID3v2.2 names its frames with three letters; they are given the four-letter names of later versions.
QString frameName(std::span<const std::uint8_t> id) {
    if (id.size() == 4) return latin1(id);
    static const std::array<std::pair<const char*, const char*>, 8> kNames{{{"TT2", "TIT2"},
                                                                            {"TP1", "TPE1"},
                                                                            {"TAL", "TALB"},
                                                                            {"TYE", "TYER"},
                                                                            {"TRK", "TRCK"},
                                                                            {"TCO", "TCON"},
                                                                            {"COM", "COMM"},
                                                                            {"TP2", "TPE2"}}};
    const QString name = latin1(id);
    for (const auto& [old, now] : kNames)
        if (name == QLatin1String(old)) return QString::fromLatin1(now);
    return name;
}

void readId3v2Frames(std::span<const std::uint8_t> tag, int version, std::vector<Id3Field>& out) {
    const std::size_t idSize = version == 2 ? 3 : 4, headerSize = version == 2 ? 6 : 10;
    std::size_t at = 0;
    while (at + headerSize <= tag.size() && tag[at] != 0) {
        const auto id = tag.subspan(at, idSize);
        const auto sizeBytes = tag.subspan(at + idSize, version == 2 ? 3 : 4);
        const std::size_t size = version == 4 ? synchsafe(sizeBytes) : bigEndian(sizeBytes);
        at += headerSize;
        if (size > tag.size() - at) return;
        const auto body = tag.subspan(at, size);
        at += size;
        const QString name = frameName(id);
        if (body.empty() || name == QLatin1String("TXXX")) continue;
        if (name.startsWith(QLatin1Char('T'))) {
            out.push_back({name, id3Text(body[0], body.subspan(1))});
        } else if (name == QLatin1String("COMM") && body.size() >= 4) {
            // Encoding, language, a short description, then the comment.
            const auto rest = body.subspan(4);
            out.push_back({name, id3Text(body[0], rest.subspan(afterTerminator(body[0], rest)))});
        }
    }
}

// The ID3v2 tag at the start, if there is one: its fields, and where the file goes on after it.
std::size_t readId3v2(std::span<const std::uint8_t> bytes, std::vector<Id3Field>& out) {
    if (bytes.size() < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') return 0;
    const int version = bytes[3];
    const std::uint8_t flags = bytes[5];
    const std::size_t end = std::min<std::size_t>(bytes.size(), 10 + synchsafe(bytes.subspan(6, 4)));
    std::span<const std::uint8_t> tag = bytes.subspan(10, end - 10);
    if ((flags & 0x40) && tag.size() >= 4) {  // an extended header goes before the frames
        const std::size_t extended = version == 4 ? synchsafe(tag.first(4)) : 4 + bigEndian(tag.first(4));
        tag = tag.subspan(std::min(extended, tag.size()));
    }
    if (version >= 2 && version <= 4) readId3v2Frames(tag, version, out);
    return end;
}

QString id3v1Text(std::span<const std::uint8_t> b) {
    QString text = latin1(b);
    const qsizetype end = text.indexOf(QChar(0));
    return (end < 0 ? text : text.left(end)).trimmed();
}

// The 128-byte ID3v1 tag at the end, if there is one.
bool readId3v1(std::span<const std::uint8_t> bytes, std::vector<Id3Field>& out) {
    if (bytes.size() < 128) return false;
    const auto tag = bytes.last(128);
    if (tag[0] != 'T' || tag[1] != 'A' || tag[2] != 'G') return false;
    out.push_back({QStringLiteral("songname"), id3v1Text(tag.subspan(3, 30))});
    out.push_back({QStringLiteral("artist"), id3v1Text(tag.subspan(33, 30))});
    out.push_back({QStringLiteral("album"), id3v1Text(tag.subspan(63, 30))});
    out.push_back({QStringLiteral("year"), id3v1Text(tag.subspan(93, 4))});
    // ID3v1.1 keeps the track number in the comment's last byte, behind a zero.
    const bool track = tag[125] == 0 && tag[126] != 0;
    out.push_back({QStringLiteral("comment"), id3v1Text(tag.subspan(97, track ? 28 : 30))});
    if (track) out.push_back({QStringLiteral("track"), QString::number(tag[126])});
    out.push_back({QStringLiteral("genre"), QString::number(tag[127])});
    return true;
}

}  // namespace

Result<Mp3File> parseMp3File(std::span<const std::uint8_t> bytes) {
    Mp3File file;
    const std::size_t start = readId3v2(bytes, file.id3);
    const std::size_t end = readId3v1(bytes, file.id3) ? bytes.size() - 128 : bytes.size();
    const auto audio = bytes.subspan(0, std::max(start, end));
    // Encoders may leave padding between the tag and the first frame: the first frame is the
    // first header that another frame follows (or that ends the file).
    std::size_t first = start;
    std::optional<FrameHeader> header;
    for (; first < end; ++first) {
        header = frameHeaderAt(audio, first);
        if (header && (first + header->length >= end || frameHeaderAt(audio, first + header->length))) break;
        header.reset();
    }
    if (!header) return std::unexpected(Error{QStringLiteral("no MP3 frame found"), -1, start});
    file.encoding = {SoundCodec::Mp3, header->rate, true, header->stereo};
    std::size_t at = first;
    for (auto frame = header; frame && at < end; frame = frameHeaderAt(audio, at)) {
        file.sampleCount += static_cast<std::uint32_t>(frame->samples);
        at += frame->length;
    }
    file.framesOffset = first;
    file.framesLength = std::min(at, end) - first;
    return file;
}

}  // namespace swf
