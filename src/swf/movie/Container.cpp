#include "swf/movie/Container.h"

#include "swf/io/Decompress.h"

#include <algorithm>
#include <string_view>

namespace swf {
namespace {

constexpr std::size_t kHeaderSize = 8;

Error containerError(const QString& message, std::size_t offset = 0) { return Error{message, -1, offset}; }

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

}  // namespace

std::expected<Container, Error> openContainer(std::span<const std::uint8_t> file) {
    if (file.size() < kHeaderSize)
        return std::unexpected(containerError(QStringLiteral("file too short for a header")));
    Container out;
    const std::string_view signature(reinterpret_cast<const char*>(file.data()), 3);
    if (signature == "FWS")
        out.header.compression = Compression::None;
    else if (signature == "CWS")
        out.header.compression = Compression::Zlib;
    else if (signature == "ZWS")
        out.header.compression = Compression::Lzma;
    else
        return std::unexpected(containerError(QStringLiteral("not a SWF file")));
    out.header.version = file[3];
    out.header.fileLength = le32(file, 4);
    // The declared length bounds the body; a header that declares less than itself is a lie
    // we cannot use, so the body is then empty.
    const std::size_t declared =
        out.header.fileLength > kHeaderSize ? std::size_t{out.header.fileLength} - kHeaderSize : 0;
    const std::size_t wanted = std::min(declared, kMaxDecompressedBytes);
    const auto rest = file.subspan(kHeaderSize);

    Decompressed body;
    switch (out.header.compression) {
        case Compression::None: {
            const auto take = std::min(wanted, rest.size());
            body.bytes.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(take));
            if (take < declared) body.problem = QStringLiteral("file is shorter than its header says");
            break;
        }
        case Compression::Zlib: body = inflateZlib(rest, wanted); break;
        case Compression::Lzma: {
            if (rest.size() < 9) return std::unexpected(containerError(QStringLiteral("LZMA header cut short"), 8));
            const std::size_t packed = std::min<std::size_t>(le32(rest, 0), rest.size() - 9);
            body = decodeLzma(rest.subspan(4, 5), rest.subspan(9, packed), wanted);
            break;
        }
    }
    if (!body.problem && body.bytes.size() < declared)
        body.problem = QStringLiteral("data ends before its declared length");
    if (body.problem) out.problem = containerError(*body.problem, kHeaderSize + body.bytes.size());
    out.body = std::move(body.bytes);
    return out;
}

}  // namespace swf
