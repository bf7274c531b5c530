#include "swf/io/Decompress.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <array>

namespace swf {
namespace {

// Output grows in steps, never to the declared size at once: a lying header must not allocate.
constexpr std::size_t kStep = std::size_t{1} << 16;

std::size_t nextCapacity(std::size_t current, std::size_t maxBytes) {
    return std::min(maxBytes, std::max(current * 2, current + kStep));
}

// The declared size is allocated at once, which saves growing the output step by step, when the
// data could fill it (deflate expands its input at most about 1032 times) and it is not huge:
// a lying header then costs one bounded allocation that is given back when inflating ends.
constexpr std::size_t kMaxDeflateRatio = 1032;
constexpr std::size_t kMaxFirstCapacity = std::size_t{64} << 20;

std::size_t firstZlibCapacity(std::size_t inputBytes, std::size_t maxBytes) {
    const std::size_t fillable = inputBytes > maxBytes / kMaxDeflateRatio ? maxBytes : inputBytes * kMaxDeflateRatio;
    return std::min({maxBytes, fillable, kMaxFirstCapacity});
}

}  // namespace

Decompressed inflateZlib(std::span<const std::uint8_t> input, std::size_t maxBytes) {
    Decompressed out;
    maxBytes = std::min(maxBytes, kMaxDecompressedBytes);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        out.problem = QStringLiteral("zlib initialisation failed");
        return out;
    }
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(input.size(), UINT32_MAX));
    std::size_t produced = 0;
    out.bytes.resize(firstZlibCapacity(input.size(), maxBytes));
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == out.bytes.size()) {
            if (produced >= maxBytes) {
                // Full: only a stream that has nothing more to give is complete.
                std::array<std::uint8_t, 1> probe{};
                stream.next_out = probe.data();
                stream.avail_out = 1;
                status = inflate(&stream, Z_NO_FLUSH);
                if (status != Z_STREAM_END && stream.avail_out == 0)
                    out.problem = QStringLiteral("decompressed data exceeds its limit");
                break;
            }
            out.bytes.resize(nextCapacity(out.bytes.size(), maxBytes));
        }
        stream.next_out = out.bytes.data() + produced;
        stream.avail_out = static_cast<uInt>(out.bytes.size() - produced);
        status = inflate(&stream, Z_NO_FLUSH);
        produced = out.bytes.size() - stream.avail_out;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
        if (status == Z_BUF_ERROR) status = Z_OK;  // no progress only because the output was full
    }
    if (status != Z_STREAM_END && !out.problem)
        out.problem = status == Z_OK || status == Z_BUF_ERROR ? QStringLiteral("compressed data is cut short")
                                                              : QStringLiteral("compressed data is corrupt");
    inflateEnd(&stream);
    out.bytes.resize(produced);
    if (out.bytes.capacity() > 2 * produced + kStep) out.bytes.shrink_to_fit();
    return out;
}

Decompressed decodeLzma(std::span<const std::uint8_t> properties, std::span<const std::uint8_t> input,
                        std::size_t maxBytes) {
    Decompressed out;
    maxBytes = std::min(maxBytes, kMaxDecompressedBytes);
    if (properties.size() != 5) {
        out.problem = QStringLiteral("LZMA properties missing");
        return out;
    }
    // The container keeps the properties but not the .lzma header's size field; rebuild the
    // header with an unknown size and let the cap bound the output.
    std::array<std::uint8_t, 13> header{};
    std::copy(properties.begin(), properties.end(), header.begin());
    std::fill(header.begin() + 5, header.end(), 0xFF);

    std::vector<std::uint8_t> whole(header.begin(), header.end());
    whole.insert(whole.end(), input.begin(), input.end());

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, std::uint64_t{512} << 20) != LZMA_OK) {
        out.problem = QStringLiteral("LZMA initialisation failed");
        return out;
    }
    stream.next_in = whole.data();
    stream.avail_in = whole.size();
    std::size_t produced = 0;
    while (true) {
        if (produced == out.bytes.size()) {
            if (produced >= maxBytes) {
                std::array<std::uint8_t, 1> probe{};
                stream.next_out = probe.data();
                stream.avail_out = 1;
                const lzma_ret status = lzma_code(&stream, LZMA_RUN);
                if (status == LZMA_OK && stream.avail_out == 0)
                    out.problem = QStringLiteral("decompressed data exceeds its limit");
                break;
            }
            out.bytes.resize(nextCapacity(out.bytes.size(), maxBytes));
        }
        stream.next_out = out.bytes.data() + produced;
        stream.avail_out = out.bytes.size() - produced;
        const lzma_ret status = lzma_code(&stream, LZMA_RUN);
        produced = out.bytes.size() - stream.avail_out;
        if (status == LZMA_STREAM_END) break;
        if (status != LZMA_OK) {
            out.problem = QStringLiteral("LZMA data is corrupt");
            break;
        }
        // Input used up without an end marker: SWF writers often omit it, and what we have stands.
        if (stream.avail_in == 0 && stream.avail_out > 0) break;
    }
    lzma_end(&stream);
    out.bytes.resize(produced);
    return out;
}

}  // namespace swf
